// The player's three switches (sound, music, haptics), kept in the progress tree.
#pragma once

#include "core/progress/PlayerProgress.h"
#include "core/services/AllServices.h"
#include "platform/runtime/Event.h"

namespace game {

class ISettingsService : public IService, public virtual ISavedProgress {
public:
    engine::Event<bool> OnMusicUpdate;
    virtual bool AudioOn() const = 0;
    virtual bool HapticsOn() const = 0;
    virtual bool MusicOn() const = 0;
    virtual void SetSound(bool on) = 0;
    virtual void SetMusic(bool on) = 0;
    virtual void SetHaptics(bool on) = 0;
};

class SettingsService final : public ISettingsService {
public:
    bool AudioOn() const override { return _data.soundsOn; }
    bool HapticsOn() const override { return _data.hapticsOn; }
    bool MusicOn() const override { return _data.musicOn; }
    void SetSound(bool on) override { _data.soundsOn = on; }
    void SetMusic(bool on) override {
        _data.musicOn = on;
        OnMusicUpdate.Raise(on);
    }
    void SetHaptics(bool on) override { _data.hapticsOn = on; }
    void LoadProgress(PlayerProgress& progress) override { _data = progress.settingsData; }
    void UpdateProgress(PlayerProgress& progress) override { progress.settingsData = _data; }

private:
    SettingsData _data;
};

}  // namespace game
