// Sounds and music of the game by sound id, obeying the player's sound and music switches.
// Audio sources arrive with the engine's audio service; until then a played sound is only
// noted in the debug log.
#pragma once

#include "core/data/IStaticDataService.h"
#include "core/settings/SettingsService.h"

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
    SoundsService(IStaticDataService* staticData, ISettingsService* settings)
        : _staticData(staticData), _settings(settings) {}
    void PlaySound(SoundID id, float volume) override;
    void PlayLoopSound(SoundID id, float volume) override { PlaySound(id, volume); }
    void StopLoopSound(SoundID) override {}
    void PlayBGM(float volume) override { PlaySound(_bgm, volume); }
    void ChangeBGM(SoundID id, float volume) override {
        _bgm = id;
        PlayBGM(volume);
    }

private:
    IStaticDataService* _staticData;
    ISettingsService* _settings;
    SoundID _bgm = SoundID::RunnerBGM;
};

}  // namespace game
