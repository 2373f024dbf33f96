// The player's three switches (sound, music, haptics). The record is the one of the current
// progress: taken at LoadProgress and written back at UpdateProgress, so toggles are saved.
// Until the first progress load every switch reads off, so nothing sounds before the first level.
#pragma once

#include "core/progress/PlayerProgress.h"
#include "core/services/AllServices.h"
#include "platform/haptics/Haptics.h"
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
    bool AudioOn() const override { return _loaded && _settingsData.soundsOn; }
    bool HapticsOn() const override { return _loaded && _settingsData.hapticsOn; }
    bool MusicOn() const override { return _loaded && _settingsData.musicOn; }

    // New sounds stop being played; a loop already running is left alone.
    void SetSound(bool on) override { _settingsData.soundsOn = on; }
    void SetMusic(bool on) override {
        _settingsData.musicOn = on;
        OnMusicUpdate.Raise(on);
    }
    // Silences every haptic pulse of the game at the source.
    void SetHaptics(bool on) override {
        _settingsData.hapticsOn = on;
        engine::Haptics::SetEnabled(on);
    }

    void LoadProgress(PlayerProgress& progress) override {
        _settingsData = progress.settingsData;
        _loaded = true;
        SetHaptics(_settingsData.hapticsOn);
        SetMusic(_settingsData.musicOn);
    }
    void UpdateProgress(PlayerProgress& progress) override { progress.settingsData = _settingsData; }

private:
    SettingsData _settingsData;
    bool _loaded = false;
};

}  // namespace game
