// The makeup panel on the shipped overlay template with stand-in money, ads and makeup morph:
// the label names the makeup type, the free variant is on at the start, a bought variant is paid
// for and put on at once (or cannot be clicked without the money), a re-click of the selected
// variant does nothing, a variant behind an ad is selected only when its ad completes, and the
// bar and the panel follow the painting.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appearance/BuilderInterfaces.h"
#include "core/data/GlobalSettings.h"
#include "core/sound/SoundsService.h"
#include "meta/MoneyService.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/haptics/Haptics.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"
#include "support/FakeStaticData.h"
#include "support/RecordingSounds.h"
#include "support/WaitingAdsSdk.h"
#include "toolkit/SDKService.h"
#include "ui/components/ProgressBar.h"
#include "ui/components/SharedUiComponents.h"
#include "ui/framework/ScreenFrameworkModule.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/MakeupOptionBtn.h"
#include "ui/screens/MakeupUI.h"

using namespace engine;
using namespace game;
using namespace game::ui;

namespace {

// The heroine's morph as the panel sees it: which variant colours were put on.
class RecordingMorph final : public IMakeupMorph {
public:
    // One entry per change, oldest first, so back() is the colour worn now and the size shows
    // whether anything was put on again.
    std::vector<Color> putOn;
    void Initialize(IMakeupMirror&) override {}
    // Only the colour is kept. That is enough to tell the variants apart, because the three test
    // colours differ.
    void ChangeMakeup(const MakeupPreset& preset) override { putOn.push_back(preset.color); }
};

const Color kFree{1.f, 0.4f, 0.7f, 1.f};
const Color kBought{0.8f, 0.1f, 0.2f, 1.f};
const Color kWatched{0.5f, 0.2f, 0.9f, 1.f};

class MakeupUITest : public test::UiTest {
protected:
    static void SetUpTestSuite() {
        RegisterEngineModule();
        RegisterScreenFramework();
        RegisterSharedUiComponents();
        RegisterLevelScreens();
    }

    void SetUp() override {
        UiTest::SetUp();
        Time::Reset();
        TweenManager::Main().Reset();
        Haptics::ResetForTests();
        // The resource root is shared by the whole process, so it is saved here and put back in
        // TearDown for the tests that follow.
        _previousRoot = Resources::Root();
        Resources::SetRoot(STYLESPRINT_ASSETS);
        // Chosen against the balance of 600 below: one purchase leaves 100, which cannot pay for a
        // second, so a double charge would show.
        meta.makeupBuyPrice = 500.f;
        data->meta = &meta;
        AllServices::Container().RegisterSingle<IStaticDataService>(data);
        money->LoadProgress(progress);
        // Must follow LoadProgress(), so that the loaded progress does not replace the 600.
        money->SetMoney(600.f);
        AllServices::Container().RegisterSingle<IMoneyService>(money);
        AllServices::Container().RegisterSingle<ISDKService>(ads);
        AllServices::Container().RegisterSingle<ISoundsService>(sounds);
        // The loop steps the tweens only through this system; without it the progress bar would
        // not move in Frames().
        loop.AddSystem(&tweens);
        outfit.makeupType = MakeupType::Lipstick;
        // The order fixes the option indices used in every test: 0 is free, 1 is bought, 2 is
        // behind an ad.
        outfit.makeupVariants = {{kFree, "SoftDisc", "Circle"}, {kBought, "Circle", "Heart"}, {kWatched, "", "Star"}};
    }
    void TearDown() override {
        AllServices::Container().Clear();
        TweenManager::Main().Reset();
        Resources::SetRoot(_previousRoot);
        UiTest::TearDown();
        Time::Reset();
    }

    // The shipped overlay, activated for `outfit`.
    MakeupUI* Open() {
        // Null means that the template is missing or carries no MakeupUI, so each test asserts the
        // result. Every call builds another overlay; a test that opens two works on the newer one.
        const auto* tmpl = Resources::Load<ObjectTemplate>("Templates/Screens/MakeupOverlay");
        if (!tmpl) return nullptr;
        GameObject* go = Instantiate(*tmpl);
        MakeupUI* panel = go ? go->GetComponent<MakeupUI>() : nullptr;
        if (!panel) return nullptr;
        panel->Activate(&morph, &outfit);
        return panel;
    }
    // The index must be below the number of options; neither it nor the reference is checked here.
    static MakeupOptionBtn& Option(MakeupUI& panel, int i) { return *panel.options[static_cast<size_t>(i)].Get(); }
    static void Click(MakeupUI& panel, int i) { Option(panel, i).button->Click(); }
    static bool Outlined(MakeupUI& panel, int i) { return Option(panel, i).selectedOutline->gameObject().activeSelf(); }
    void Frames(int count) {
        // Steps of 0.05 s, so 20 frames make one second.
        for (int i = 0; i < count; ++i) loop.RunFrame(0.05);
    }

    // Declared before the loop, which keeps a pointer to it. Members are destroyed in reverse
    // order, so the loop goes first.
    TweenSystem tweens;
    FrameLoop loop{world};
    MetaSettings meta;
    PlayerProgress progress;
    EntityOutfitSet outfit;
    RecordingMorph morph;
    std::shared_ptr<fakes::FakeStaticData> data = std::make_shared<fakes::FakeStaticData>();
    std::shared_ptr<MoneyService> money = std::make_shared<MoneyService>();
    std::shared_ptr<fakes::WaitingAdsSdk> ads = std::make_shared<fakes::WaitingAdsSdk>();
    std::shared_ptr<fakes::RecordingSounds> sounds = std::make_shared<fakes::RecordingSounds>();

private:
    std::filesystem::path _previousRoot;
};

TEST_F(MakeupUITest, TheLabelAsksForTheGoalOutfitsMakeupType) {
    struct Case {
        MakeupType type;
        const char* label;
    };
    for (const Case& c :
         {Case{MakeupType::Lipstick, "Put on Lipstick"}, Case{MakeupType::Eyeshadow, "Put on Eyeshadow"}}) {
        // Set before Open(), because the panel takes the outfit when it is activated.
        outfit.makeupType = c.type;
        MakeupUI* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->label->text, c.label);
    }
}

TEST_F(MakeupUITest, TheFreeVariantIsOnAtTheStartAndTheOthersShowHowTheyAreObtained) {
    MakeupUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Activation alone puts the free variant on, and does so once, before any click.
    ASSERT_EQ(morph.putOn.size(), 1u);
    EXPECT_EQ(morph.putOn[0], kFree);
    EXPECT_EQ(panel->SelectedIndex(), 0);
    EXPECT_TRUE(Outlined(*panel, 0));
    EXPECT_FALSE(Outlined(*panel, 1));
    EXPECT_FALSE(Outlined(*panel, 2));
    EXPECT_TRUE(Option(*panel, 1).buyHolder->activeSelf());
    // The text comes from makeupBuyPrice in the settings, 500 here.
    EXPECT_EQ(Option(*panel, 1).priceText->text, "500");
    EXPECT_TRUE(Option(*panel, 2).rwHolder->activeSelf());
    EXPECT_FALSE(Option(*panel, 0).buyHolder->activeSelf());
    EXPECT_EQ(Option(*panel, 1).icon->color, kBought);
}

TEST_F(MakeupUITest, BuyingWithEnoughMoneyPaysAndPutsTheVariantOnAtOnce) {
    // The price is 500: with 600 the purchase goes through and leaves 100, with 400 it is refused
    // and nothing is taken.
    struct Case {
        float money;
        bool bought;
        float left;
    };
    for (const Case& c : {Case{600.f, true, 100.f}, Case{400.f, false, 400.f}}) {
        SCOPED_TRACE(c.money);
        money->SetMoney(c.money);
        // Emptied so that back() below can only be a colour put on in this round.
        morph.putOn.clear();
        MakeupUI* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Option(*panel, 1).Interactable(), c.bought) << "Buy is disabled without the money";
        // Clicked in both rows. With too little money the button is not interactable, and the
        // click must change nothing.
        Click(*panel, 1);
        EXPECT_FLOAT_EQ(money->Money(), c.left);
        EXPECT_EQ(panel->SelectedIndex(), c.bought ? 1 : 0);
        EXPECT_EQ(Outlined(*panel, 1), c.bought);
        // In the refused row the last colour is the free one that activation put on.
        EXPECT_EQ(morph.putOn.back(), c.bought ? kBought : kFree);
        EXPECT_EQ(Option(*panel, 1).buyHolder->activeSelf(), !c.bought) << "a bought variant loses its price";
    }
}

TEST_F(MakeupUITest, AReclickOfTheSelectedVariantDoesNothing) {
    MakeupUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    Click(*panel, 1);  // bought
    // Counts are taken after the purchase, so the checks below see only what the second click
    // adds.
    const size_t putOn = morph.putOn.size();
    const long clicks = sounds->Count(SoundID::Click);
    Click(*panel, 1);
    EXPECT_FLOAT_EQ(money->Money(), 100.f) << "not paid twice";
    EXPECT_EQ(morph.putOn.size(), putOn);
    EXPECT_EQ(sounds->Count(SoundID::Click), clicks) << "no click feedback either";
    // Back to the free one, then the bought one again: already obtained, put on without paying.
    Click(*panel, 0);
    EXPECT_EQ(morph.putOn.back(), kFree);
    Click(*panel, 1);
    EXPECT_EQ(morph.putOn.back(), kBought);
    // Still 600 - 500 = 100: once bought, a variant stays obtained even after another one has been
    // worn.
    EXPECT_FLOAT_EQ(money->Money(), 100.f);
}

TEST_F(MakeupUITest, AnAdVariantIsSelectedOnlyWhenItsAdCompletes) {
    MakeupUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    Click(*panel, 2);
    ASSERT_EQ(ads->placements.size(), 1u);
    EXPECT_EQ(ads->placements[0], "makeup_option_got");
    EXPECT_EQ(panel->SelectedIndex(), 0) << "not selected while the ad plays";
    ads->Drop();  // the ad failed or was closed early
    EXPECT_EQ(panel->SelectedIndex(), 0);
    EXPECT_TRUE(Outlined(*panel, 0));
    EXPECT_EQ(morph.putOn.back(), kFree);
    // A re-click asks for the ad again, and a watched ad puts the variant on.
    Click(*panel, 2);
    ASSERT_EQ(ads->placements.size(), 2u);
    ads->Complete();
    EXPECT_EQ(panel->SelectedIndex(), 2);
    EXPECT_TRUE(Outlined(*panel, 2));
    EXPECT_FALSE(Outlined(*panel, 0));
    EXPECT_EQ(morph.putOn.back(), kWatched);
    // A watched ad counts as payment, so the option loses its ad mark just as a bought one loses
    // its price.
    EXPECT_FALSE(Option(*panel, 2).rwHolder->activeSelf());
}

TEST_F(MakeupUITest, WithoutAnAdToShowTheAdVariantCannotBeChosen) {
    // Set before Open(), so the option is already disabled when the panel first appears.
    ads->available = false;
    MakeupUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Option(*panel, 2).Interactable());
    Click(*panel, 2);
    // The click must stop at the disabled button: no request may reach the ad service.
    EXPECT_TRUE(ads->placements.empty());
    EXPECT_EQ(panel->SelectedIndex(), 0);
}

TEST_F(MakeupUITest, TheBarFollowsThePaintingAndThePanelClosesWhenTheMakeupIsDone) {
    MakeupUI* panel = Open();
    ASSERT_NE(panel, nullptr);
    int closed = 0;
    // Declared after the counter its handler refers to, so it is released first when the test
    // ends.
    Subscription sub = panel->OnDeactivate.Subscribe([&] { ++closed; });
    morph.OnRatioUpdate.Raise(0.4f);
    Frames(20);  // past the bar's half second
    // The bar moves by a tween, so it is compared after it has had a full second, with a small
    // tolerance.
    EXPECT_NEAR(panel->progressBar->fill(), 0.4f, 1e-4f);
    morph.OnRatioUpdate.Raise(1.f);
    Frames(20);
    EXPECT_FLOAT_EQ(panel->progressBar->fill(), 1.f);
    // A full bar alone must not close the panel; only the morph's completion event does.
    EXPECT_EQ(closed, 0);
    morph.OnComplete.Raise();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
