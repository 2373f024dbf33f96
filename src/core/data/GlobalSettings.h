// The global configuration records: entity templates, meta settings (money, rewards, rating
// factors), sounds and particle effects.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/ObjectTemplate.h"

namespace game {

struct PlayerData {
    LevelType levelType = LevelType::Regular;
    engine::TemplateRef prefab;
    void Fields(engine::FieldVisitor& v) {
        v.Field("levelType", levelType);
        v.Field("prefab", prefab);
    }
};

struct EntitiesData {
    static constexpr const char* kAssetKind = "entities data";
    std::vector<PlayerData> playerData;
    engine::TemplateRef opponentPrefab;
    void Fields(engine::FieldVisitor& v) {
        v.Field("playerData", playerData);
        v.Field("opponentPrefab", opponentPrefab);
    }
    // The template of the first entry with that level type; null when none.
    const engine::TemplateRef* GetPlayerPrefab(LevelType type) const {
        for (const PlayerData& p : playerData) {
            if (p.levelType == type) return &p.prefab;
        }
        return nullptr;
    }
};

struct RatingSettings {
    float maxRating = 100.f;
    float outfitRateFactor = 1.f;
    float bodyRateFactor = 1.f;
    float upgradeMultiplier = 1.f;
    void Fields(engine::FieldVisitor& v) {
        v.Field("maxRating", maxRating);
        v.Field("outfitRateFactor", outfitRateFactor);
        v.Field("bodyRateFactor", bodyRateFactor);
        v.Field("upgradeMultiplier", upgradeMultiplier);
    }
};

struct MetaSettings {
    static constexpr const char* kAssetKind = "meta settings";
    float startMoney = 0.f;
    float makeupBuyPrice = 500.f;
    float rewardFillStep = 15.f;
    float rewardAddForRV = 20.f;
    RatingSettings ratingData;
    void Fields(engine::FieldVisitor& v) {
        v.Field("startMoney", startMoney);
        v.Field("makeupBuyPrice", makeupBuyPrice);
        v.Field("rewardFillStep", rewardFillStep);
        v.Field("rewardAddForRV", rewardAddForRV);
        v.Field("ratingData", ratingData);
    }
};

struct SoundData {
    SoundID id = SoundID::None;
    engine::AssetRef<engine::AudioClip> audioClip;  // "Audio/Click"
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("audioClip", audioClip);
    }
};

struct SoundsData {
    static constexpr const char* kAssetKind = "sounds data";
    engine::TemplateRef prefab;  // an AudioSource template every sound is played from
    std::vector<SoundData> sounds;
    void Fields(engine::FieldVisitor& v) {
        v.Field("prefab", prefab);
        v.Field("sounds", sounds);
    }
    // The clip reference of the first entry with that id; null when none.
    const engine::AssetRef<engine::AudioClip>* GetSound(SoundID id) const {
        for (const SoundData& s : sounds) {
            if (s.id == id) return &s.audioClip;
        }
        return nullptr;
    }
};

struct FxData {
    engine::TemplateRef prefab;
    int pooledByDefaultCount = 0;
    void Fields(engine::FieldVisitor& v) {
        v.Field("prefab", prefab);
        v.Field("pooledByDefaultCount", pooledByDefaultCount);
    }
};

// Indexed by the value of FxEnum; entry 0 (None) is never spawned.
struct FxSettings {
    static constexpr const char* kAssetKind = "effect settings";
    std::vector<FxData> fxDatas;
    void Fields(engine::FieldVisitor& v) { v.Field("fxDatas", fxDatas); }
    const FxData* Get(FxEnum fx) const {
        const auto i = static_cast<size_t>(fx);
        return i > 0 && i < fxDatas.size() ? &fxDatas[i] : nullptr;
    }
};

}  // namespace game
