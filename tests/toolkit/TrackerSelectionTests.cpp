// Which trackers serve a category: kinds match tracker class names as substrings, in the listed
// order; kinds with no implementation are skipped; an empty result gets one dummy tracker.
#include <gtest/gtest.h>

#include "toolkit/analytics/AnalyticsImplementationFactory.h"

namespace game {
namespace {

// Exercises the choice of analytics trackers at two levels: directly from lists of kinds, and
// through whole settings from which one platform's record is picked. Results are compared as type
// names, which Names collects in list order with repeats kept, so order, duplicates and the dummy
// all show up in a failure message. Sharing of one tracker between categories is checked on the
// pointers instead, since equal names would not prove it.
std::vector<std::string> Names(const TrackerList& trackers) {
    std::vector<std::string> names;
    for (const auto& t : trackers) names.push_back(t->TypeName());
    return names;
}

TEST(TrackerSelectionTest, CategoriesGetTheTrackersTheirKindsName) {
    const TrackerList& all = AnalyticsImplementationFactory::TrackersImplementations();
    struct Case {
        const char* what;
        std::vector<TrackersEnum> kinds;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"only kinds without implementation",
         {TrackersEnum::DTDLevelStartTracker, TrackersEnum::BrondelLevelStartTracker, TrackersEnum::NoInternetTracker},
         {"game::DummyEventTracker"}},
        {"nothing listed", {}, {"game::DummyEventTracker"}},
        {"both, in the listed order",
         {TrackersEnum::AppsFlyerDesignEventsTracker, TrackersEnum::GADesignEventTracker},
         {"game::AppsFlyerDesignEventsTracker", "game::GADesignEventTracker"}},
        {"a kind twice",
         {TrackersEnum::GALevelStartTracker, TrackersEnum::GALevelStartTracker},
         {"game::GALevelStartTracker", "game::GALevelStartTracker"}},
        {"unknown kinds are skipped",
         {TrackersEnum::FBDesignEventTracker, TrackersEnum::GALevelFailTracker},
         {"game::GALevelFailTracker"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(AnalyticsImplementationFactory::CreateTrackersFromSettings(c.kinds, all)), c.expected)
            << c.what;
    }
}

TEST(TrackerSelectionTest, OneTrackerObjectServesEveryCategoryThatNamesIt) {
    AnalyticsSettings settings;
    auto& ios = settings._platformsData.Datas.emplace_back();
    ios.Platform = AnalyticsSettings::Platform::IOS;
    // The iOS record names a different kind from the Google Play one, so picking the wrong record
    // changes the resulting type name.
    ios.trackersEnumHolder.DesignEventsTrackers = {TrackersEnum::GALevelFailTracker};
    // Adding a record may move the earlier ones if Datas is a vector, so `ios` is filled
    // completely before this line and not used after it.
    auto& google = settings._platformsData.Datas.emplace_back();
    google.Platform = AnalyticsSettings::Platform::GooglePlay;
    google.trackersEnumHolder.DesignEventsTrackers = {TrackersEnum::GADesignEventTracker};
    google.trackersEnumHolder.TutorialStepTrackers = {TrackersEnum::GADesignEventTracker};

    const auto holder = AnalyticsImplementationFactory::CreateTrackersList(settings);
    // Fatal on a wrong size, because the next lines index element 0.
    ASSERT_EQ(holder->DesignEventsTrackers.size(), 1u);
    EXPECT_EQ(holder->DesignEventsTrackers[0]->TypeName(), "game::GADesignEventTracker");  // not the iOS record
    EXPECT_EQ(holder->DesignEventsTrackers[0], holder->TutorialStepTrackers[0]);
    // No kinds were set for level starts, so this category falls back to the dummy.
    EXPECT_EQ(Names(holder->LevelStartTrackers), std::vector<std::string>{"game::DummyEventTracker"});
}

TEST(TrackerSelectionTest, SettingsWithoutAGooglePlayRecordAreAnError) {
    AnalyticsSettings settings;
    // The list holds one record, so the error comes from the missing platform and not from an
    // empty list.
    settings._platformsData.Datas.emplace_back().Platform = AnalyticsSettings::Platform::Amazon;
    EXPECT_THROW(AnalyticsImplementationFactory::CreateTrackersList(settings), std::runtime_error);
}

}  // namespace
}  // namespace game
