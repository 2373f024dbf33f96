// AnalyticsSettings: the settings asset "TavroGames/AnalyticsSettings": per platform, the tracker
// kinds of every analytics event category. Instance() loads it on first read; Release() drops it.
#pragma once

#include <vector>

#include "platform/assets/Reflection.h"
#include "toolkit/settings/TrackersEnum.h"

namespace game {

// One list of tracker kinds per event category, all empty by default. Fields passes each list to
// the visitor under its member's name, so a new category needs both a member and a line there.
struct TrackersEnumHolder {
    std::vector<TrackersEnum> LevelStartTrackers;
    std::vector<TrackersEnum> LevelCompleteTrackers;
    std::vector<TrackersEnum> LevelFailTrackers;
    std::vector<TrackersEnum> DesignEventsTrackers;
    std::vector<TrackersEnum> HardCurrencyTrackers;
    std::vector<TrackersEnum> SoftCurrencyTrackers;
    std::vector<TrackersEnum> CurrentBalanceTrackers;
    std::vector<TrackersEnum> RewardButtonAppearTrackers;
    std::vector<TrackersEnum> TutorialStepTrackers;
    std::vector<TrackersEnum> TutorialCompleteTrackers;
    std::vector<TrackersEnum> StageCompleteTrackers;
    std::vector<TrackersEnum> StageFailTrackers;
    std::vector<TrackersEnum> StageStartTrackers;
    std::vector<TrackersEnum> ExtraLevelCompleteTrackers;
    std::vector<TrackersEnum> ExtraLevelFailTrackers;
    std::vector<TrackersEnum> ExtraLevelStartTrackers;

    void Fields(engine::FieldVisitor& v) {
        v.Field("LevelStartTrackers", LevelStartTrackers);
        v.Field("LevelCompleteTrackers", LevelCompleteTrackers);
        v.Field("LevelFailTrackers", LevelFailTrackers);
        v.Field("DesignEventsTrackers", DesignEventsTrackers);
        v.Field("HardCurrencyTrackers", HardCurrencyTrackers);
        v.Field("SoftCurrencyTrackers", SoftCurrencyTrackers);
        v.Field("CurrentBalanceTrackers", CurrentBalanceTrackers);
        v.Field("RewardButtonAppearTrackers", RewardButtonAppearTrackers);
        v.Field("TutorialStepTrackers", TutorialStepTrackers);
        v.Field("TutorialCompleteTrackers", TutorialCompleteTrackers);
        v.Field("StageCompleteTrackers", StageCompleteTrackers);
        v.Field("StageFailTrackers", StageFailTrackers);
        v.Field("StageStartTrackers", StageStartTrackers);
        v.Field("ExtraLevelCompleteTrackers", ExtraLevelCompleteTrackers);
        v.Field("ExtraLevelFailTrackers", ExtraLevelFailTrackers);
        v.Field("ExtraLevelStartTrackers", ExtraLevelStartTrackers);
    }
};

class AnalyticsSettings {
public:
    static constexpr const char* kAssetKind = "analytics settings";
    static constexpr const char* ResourcePath = "TavroGames/AnalyticsSettings";

    // The numbers are written out so that reordering the names does not change them.
    enum class Platform : int { Amazon = 0, GooglePlay = 1, IOS = 2 };

    // A record made without other values counts as GooglePlay, and so matches CurrentPlatform with
    // empty tracker lists.
    struct Data {
        // The member has the same name as its enum, which is why the type is spelled with the
        // class name in front.
        AnalyticsSettings::Platform Platform = AnalyticsSettings::Platform::GooglePlay;
        TrackersEnumHolder trackersEnumHolder;
        void Fields(engine::FieldVisitor& v) {
            v.Field("Platform", Platform);
            v.Field("trackersEnumHolder", trackersEnumHolder);
        }
    };
    struct PlatformsData {
        // Order matters when a platform appears twice: with Amazon, GooglePlay A and GooglePlay B,
        // the lookup returns A's holder and B is not reached.
        std::vector<Data> Datas;
        void Fields(engine::FieldVisitor& v) { v.Field("Datas", Datas); }
    };

    static AnalyticsSettings& Instance();
    // Destroys the loaded records, so a TrackersEnumHolder reference taken from them must not be
    // used afterwards; ask Instance again. Does nothing when no load has been attempted since the
    // last Release.
    static void Release();
    // Keeps the pointer without copying, so the object must outlive its use; null returns to the
    // loaded asset.
    static void SetForTests(const AnalyticsSettings* settings);

    // Fixed at compile time: records for the other platforms may stand in the asset but are not
    // looked up.
    static constexpr Platform CurrentPlatform = Platform::GooglePlay;
    // The holder of the first GooglePlay record; throws std::runtime_error when there is none.
    const TrackersEnumHolder& GetTrackersFromCurrentPlatform() const;

    PlatformsData _platformsData;
    void Fields(engine::FieldVisitor& v) { v.Field("_platformsData", _platformsData); }
};

}  // namespace game
