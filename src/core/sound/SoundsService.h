// SoundsService: one-shot and looping sounds by sound id, played from audio sources pooled per
// id, and the one music source that lives across scene loads. Everything obeys the player's
// sound and music switches.
#pragma once

#include <memory>

#include "core/data/GlobalSettings.h"
#include "core/data/IStaticDataService.h"
#include "core/settings/SettingsService.h"
#include "core/utils/KeyedPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Event.h"

namespace game {

class ISoundsService : public IService {
public:
    virtual void PlaySound(SoundID id, float volume) = 0;
    virtual void PlayLoopSound(SoundID id, float volume) = 0;
    virtual void StopLoopSound(SoundID id) = 0;
    virtual void PlayBGM(float volume) = 0;
    virtual void ChangeBGM(SoundID id, float volume) = 0;
};

class SoundsService final : public ISoundsService {
public:
    // Volumes the game plays its sounds at.
    static constexpr float MusicVolume = 0.05f;
    static constexpr float CoinsCollectVolume = 0.25f;
    static constexpr float RouletteTickVolume = 0.5f;
    static constexpr float SwimLoopVolume = 0.5f;
    static constexpr float WalkStepVolume = 0.1f;
    static constexpr float DefaultVolume = 1.f;

    SoundsService(IStaticDataService* staticData, ISettingsService* settings);
    SoundsService(const SoundsData& soundsData, ISettingsService* settings);

    void PlaySound(SoundID id, float volume) override;
    void PlayLoopSound(SoundID id, float volume) override;
    void StopLoopSound(SoundID id) override;
    void PlayBGM(float volume) override;
    void ChangeBGM(SoundID id, float volume) override;

    // The music source; null before the first PlayBGM or ChangeBGM.
    engine::AudioSource* Music() const { return _bgm.Get(); }

private:
    // A pooled source for the id, or a new one holding its clip; null (logged) without a clip.
    engine::AudioSource* TakeOrCreate(SoundID id);
    engine::AudioSource* CreateSource(const char* name);
    void OnMusicUpdate(bool on);

    SoundsData _soundsData;
    ISettingsService* _settingsService;
    // Shared with the return-to-pool delays, which may fire after the service is gone.
    std::shared_ptr<KeyedPool<engine::AudioSource>> _pool = std::make_shared<KeyedPool<engine::AudioSource>>();
    engine::Ref<engine::AudioSource> _bgm;
    engine::Subscription _musicSubscription;
};

}  // namespace game
