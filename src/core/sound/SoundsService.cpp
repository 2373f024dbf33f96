// SoundsService: pooled sound sources keyed by the sound id's name, and the persistent music source.
#include "core/sound/SoundsService.h"

#include <string>

#include <spdlog/spdlog.h>

#include "core/data/GlobalSettings.h"
#include "platform/object/World.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

std::string SoundName(SoundID id) {
    // An id without a registered name falls back to its decimal number, so each id still has a
    // usable pool key.
    const char* name = engine::EnumInfoOf<SoundID>()->NameOf(static_cast<int64_t>(id));
    return name ? name : std::to_string(static_cast<int>(id));
}

// The clip of `id`, or null when the id has none or it does not load.
const engine::AudioClip* ClipOf(const SoundsData& data, SoundID id, const engine::AssetRef<engine::AudioClip>** ref) {
    *ref = data.GetSound(id);
    // The reference goes out through ref even when its clip fails to load; callers copy that
    // reference into a source, and use the returned pointer only as a check.
    return *ref ? (*ref)->Get() : nullptr;
}

}  // namespace

SoundsService::SoundsService(IStaticDataService* staticData, ISettingsService* settings)
    : SoundsService(staticData && staticData->FoSoundsData() ? *staticData->FoSoundsData() : SoundsData{}, settings) {
    // Runs after the delegated constructor, which by then has been given an empty SoundsData, so
    // the service exists but finds no clips.
    if (!staticData || !staticData->FoSoundsData()) spdlog::error("SoundsService: no sounds data; nothing will sound");
}

SoundsService::SoundsService(const SoundsData& soundsData, ISettingsService* settings)
    : _soundsData(soundsData), _settingsService(settings) {
    if (_settingsService) {
        // The handler captures this, so the subscription is held in a member and belongs to this
        // service.
        _musicSubscription = _settingsService->OnMusicUpdate.Subscribe([this](bool on) { OnMusicUpdate(on); });
    }
}

// Builds a source from the shared template and names its object; the clip is left to the caller.
// Null when the template does not load or has no AudioSource at its root.
engine::AudioSource* SoundsService::CreateSource(const char* name) {
    const engine::ObjectTemplate* tmpl = _soundsData.prefab.Get();
    if (!tmpl) {
        spdlog::warn("SoundsService: no audio source template \"{}\"", _soundsData.prefab.path);
        return nullptr;
    }
    engine::AudioSource* source = KeyedPool<engine::AudioSource>::Create(*tmpl);
    if (!source) {
        spdlog::warn("SoundsService: template \"{}\" has no AudioSource at its root", _soundsData.prefab.path);
        return nullptr;
    }
    source->gameObject().SetName(std::string("Sound ") + name);
    return source;
}

engine::AudioSource* SoundsService::TakeOrCreate(SoundID id) {
    const std::string name = SoundName(id);
    // A pooled source already carries the right clip, because sources are returned under the name
    // of the id they were made for. The clip lookup is therefore needed only when the pool has
    // none.
    if (engine::AudioSource* pooled = _pool->Take(name)) return pooled;
    const engine::AssetRef<engine::AudioClip>* clipRef = nullptr;
    if (!ClipOf(_soundsData, id, &clipRef)) {
        spdlog::info("No such sound{}", name);
        return nullptr;
    }
    engine::AudioSource* source = CreateSource(name.c_str());
    if (source) source->clip = *clipRef;
    return source;
}

void SoundsService::PlaySound(SoundID id, float volume) {
    if (_settingsService && !_settingsService->AudioOn()) return;
    engine::AudioSource* source = TakeOrCreate(id);
    if (!source) return;
    source->volume = volume;
    // A source last used for this id's loop must not keep looping once it is back in the pool.
    source->loop = false;
    source->Play();
    const engine::AudioClip* clip = source->clip.Get();
    const float length = clip ? static_cast<float>(clip->length()) : 0.f;
    // The delay holds neither the pool nor the source alive: if the service is gone the lock
    // fails, and if the source was destroyed the handle gives null, which Return ignores.
    std::weak_ptr<KeyedPool<engine::AudioSource>> pool = _pool;
    engine::Ref<engine::AudioSource> handle(source);
    // Until the clip's length has passed the source stays out of the pool, so a second play of the
    // same id meanwhile gets another source and the two overlap. Without a clip the length is 0.
    engine::Tweens::DelayedCall(
        length,
        [pool, handle, name = SoundName(id)] {
            if (auto p = pool.lock()) p->Return(name, handle.Get());
        },
        /*unscaled=*/true);
}

void SoundsService::PlayLoopSound(SoundID id, float volume) {
    if (_settingsService && !_settingsService->AudioOn()) return;
    engine::AudioSource* source = TakeOrCreate(id);
    if (!source) return;
    source->volume = volume;
    source->loop = true;
    source->Play();
    // Back in the pool at once: StopLoopSound finds it there.
    _pool->Return(SoundName(id), source);
}

void SoundsService::StopLoopSound(SoundID id) {
    if (_settingsService && !_settingsService->AudioOn()) return;
    const std::string name = SoundName(id);
    engine::AudioSource* source = _pool->Take(name);
    if (!source) return;
    source->Stop();
    // Take removed the source from its queue, so it must go back to be reusable; it rejoins at the
    // end.
    _pool->Return(name, source);
}

void SoundsService::PlayBGM(float volume) {
    // A live music source is left untouched, its volume included; only ChangeBGM swaps the track.
    if (_bgm) return;
    const engine::AssetRef<engine::AudioClip>* clipRef = nullptr;
    if (!ClipOf(_soundsData, SoundID::RunnerBGM, &clipRef)) {
        spdlog::info("No such sound{}", SoundName(SoundID::RunnerBGM));
        return;
    }
    engine::AudioSource* source = CreateSource("Music");
    if (!source) return;
    source->clip = *clipRef;
    source->loop = true;
    source->volume = volume;
    engine::DontDestroyOnLoad(&source->gameObject());
    _bgm = source;
    // The source is created and remembered even with music switched off, so OnMusicUpdate has
    // something to start when the switch turns on.
    if (!_settingsService || _settingsService->MusicOn()) source->Play();
}

void SoundsService::ChangeBGM(SoundID id, float volume) {
    // Creation goes through PlayBGM, which starts on the RunnerBGM clip before the requested one
    // replaces it below. The volume counts only here; an existing source keeps its own.
    if (!_bgm) PlayBGM(volume);
    engine::AudioSource* music = _bgm.Get();
    if (!music) return;
    const engine::AssetRef<engine::AudioClip>* clipRef = nullptr;
    if (!ClipOf(_soundsData, id, &clipRef)) {
        spdlog::info("No such sound{}", SoundName(id));
        return;
    }
    // Asking for the track already set returns early, so the music does not start over.
    if (music->clip.path == clipRef->path) return;
    music->clip = *clipRef;
    if (!_settingsService || _settingsService->MusicOn()) music->Play();
}

void SoundsService::OnMusicUpdate(bool on) {
    engine::AudioSource* music = _bgm.Get();
    // SetMusic raises the event on each call, including every progress load, so a value that
    // matches the current playback must change nothing.
    if (!music || music->isPlaying() == on) return;
    if (on) {
        music->Play();
    } else {
        music->Pause();
    }
}

}  // namespace game
