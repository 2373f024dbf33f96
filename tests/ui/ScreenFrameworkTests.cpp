// The screen framework's rules on a hand-stepped clock: managed screens from templates written
// into a scratch content root (probe screens that record what happens to them), the stacking,
// touch blocking, show and hide moments, and the shipped dialog and loading screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/EngineModule.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/text/StringTable.h"
#include "platform/ui/UiTestSupport.h"
#include "ui/framework/DialogScreen.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/ScreenFrameworkModule.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/framework/ViewsSorter.h"

using namespace engine;
using namespace game::ui;

namespace {

constexpr double kScreenDt = 0.1;  // the probe animations last 0.5 s: five frames

// A screen that records what is done to it; its key is its letter.
template <char Key>
class ProbeScreen : public AnimatedScreen {
public:
    // Grows in call order, so one comparison with an expected list checks both which hooks ran and
    // their sequence.
    std::vector<std::string> calls;
    // Starts as true so that a false reading proves OnDataSet really ran and found the object
    // inactive.
    bool activeAtDataSet = true;
    int buttonsUp = 0;
    int buttonsDown = 0;

    std::string ScreenKey() const override { return std::string(1, Key); }
    void Initialize() override {
        // Recorded before the base call, so anything the base triggers from inside Initialize
        // would be listed after it.
        calls.push_back("Initialize");
        AnimatedScreen::Initialize();
    }

protected:
    void OnDataSet(const ViewPayload& payload) override {
        // The cast throws std::bad_any_cast unless the payload holds exactly a std::string, so
        // tests must wrap a literal: std::string("outfit") is recorded as "OnDataSet:outfit", a
        // bare "outfit" would be a const char*.
        calls.push_back(payload.has_value() ? "OnDataSet:" + std::any_cast<std::string>(payload) : "OnDataSet");
        activeAtDataSet = gameObject().activeSelf();
    }
    // The two button hooks only count and don't call the base, so a test can check that each ran
    // exactly once.
    void InitializeButtons() override { ++buttonsUp; }
    void DeinitializeButtons() override { ++buttonsDown; }
};
using ScreenA = ProbeScreen<'A'>;
using ScreenB = ProbeScreen<'B'>;
using ScreenC = ProbeScreen<'C'>;
using ScreenH = ProbeScreen<'H'>;  // its show state holds instead of moving on
using ScreenN = ProbeScreen<'N'>;  // made without an animator

// Makes the missing parent folders first, because an ofstream can't create them. The temporary
// stream is flushed and closed at the end of the statement, so the file is complete on return; a
// failed open goes unreported.
void WriteScreenFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Builds the animator controller as JSON. Show and Hide can be entered from any state by their
// triggers, and each lasts 0.5 s. With showMovesOn false the step from Show to Shown is left out,
// so the animator stays in Show until a hide. The optional piece carries its own trailing comma,
// which keeps the JSON valid either way.
std::string Controller(bool showMovesOn) {
    return std::string(R"({
      "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
      "defaultState": "Hidden",
      "states": [{"name": "Hidden"}, {"name": "Show", "length": 0.5, "loop": false}, {"name": "Shown"},
                 {"name": "Hide", "length": 0.5, "loop": false}],
      "transitions": [
        {"from": "Any", "to": "Show", "conditions": [{"parameter": "Show"}], "duration": 0},
        {"from": "Any", "to": "Hide", "conditions": [{"parameter": "Hide"}], "duration": 0},)") +
           (showMovesOn ? R"({"from": "Show", "to": "Shown", "hasExitTime": true, "exitTime": 1, "duration": 0},)"
                        : "") +
           R"({"from": "Hide", "to": "Hidden", "hasExitTime": true, "exitTime": 1, "duration": 0}]})";
}

// The type is spliced in twice, as the object's name and as the component to create, so it must be
// a name registered in SetUpTestSuite. The controller is given as a content path without its
// extension: "Animators/Probe" for Animators/Probe.json.
std::string ScreenTemplate(const std::string& type, const std::string& controller) {
    return R"({"name": ")" + type + R"(", "components": [
      {"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "Animator", "controller": ")" +
           controller + R"(", "unscaledTime": true},
      {"type": "ShowState"}, {"type": "HideState"},
      {"type": ")" +
           type + R"(", "mainCanvas": "."}]})";
}

class ScreenFrameworkTest : public test::UiTest {
protected:
    // Runs once per suite, and again for the suite derived from this fixture, because that one
    // inherits it. The registrations and file writes therefore have to stand being repeated within
    // one process.
    static void SetUpTestSuite() {
        RegisterEngineModule();
        game::RegisterScreenFramework();
        ComponentRegistry::Register<ScreenA>("ProbeScreenA");
        ComponentRegistry::Register<ScreenB>("ProbeScreenB");
        ComponentRegistry::Register<ScreenC>("ProbeScreenC");
        ComponentRegistry::Register<ScreenH>("ProbeScreenH");
        ComponentRegistry::Register<ScreenN>("ProbeScreenN");
        // The process id keeps test processes that run at the same time from writing into, or
        // removing, each other's content.
        Root() = std::filesystem::path(::testing::TempDir()) / ("screen_framework_" + std::to_string(getpid()));
        const std::filesystem::path& root = Root();
        WriteScreenFile(root / "Animators/Probe.json", Controller(true));
        WriteScreenFile(root / "Animators/ProbeHold.json", Controller(false));
        for (const char* key : {"A", "B", "C"}) {
            WriteScreenFile(root / ("Templates/Screens/" + std::string(key) + ".json"),
                  ScreenTemplate("ProbeScreen" + std::string(key), "Animators/Probe"));
        }
        // H gets the controller without the exit from Show; that is the only way its template
        // differs in kind from those of A, B and C.
        WriteScreenFile(root / "Templates/Screens/H.json", ScreenTemplate("ProbeScreenH", "Animators/ProbeHold"));
        WriteScreenFile(
            root / "Templates/Screens/N.json",
            R"({"name": "N", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "ProbeScreenN"}]})");
        // A template without a screen is skipped by the key look-up.
        WriteScreenFile(root / "Templates/Plain.json", R"({"name": "Plain", "components": [{"type": "RectTransform"}]})");
        // The plain template stands first, so a look-up that goes through the list in order has to
        // get past it before it finds any screen.
        WriteScreenFile(root / "Module.Ui/ViewsStorage.json", R"({"animatorScreens": ["Templates/Plain",
            "Templates/Screens/A", "Templates/Screens/B", "Templates/Screens/C", "Templates/Screens/H", "Templates/Screens/N"]})");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Root()); }
    // A function-local static is built on first use and can be shared by the static suite hooks
    // and the per-test ContentRoot().
    static std::filesystem::path& Root() {
        static std::filesystem::path root;
        return root;
    }

    // The order matters: the content root is switched before the manager is created, so whatever
    // the manager loads comes from this test's root. The previous root is kept for TearDown.
    void SetUp() override {
        UiTest::SetUp();
        Time::Reset();
        _previousRoot = Resources::Root();
        Resources::SetRoot(ContentRoot());
        loop.AddSystem(&AnimatorSystem::Instance());
        manager = world.CreateGameObject("UiScreenManager")->AddComponent<UiScreenManager>();
    }
    // The blocking state and the sorter are reached through static calls and outlive a test's
    // world. They are initialised again here so that a screen left showing by one test can't block
    // touches or add to the count in the next.
    void TearDown() override {
        Resources::SetRoot(_previousRoot);
        UiEventSystem::Initialize();
        ViewsSorter::Initialize();
        UiTest::TearDown();
        Time::Reset();
    }
    // SetUp asks for the root through this virtual call, so a derived fixture can run the same
    // set-up on other content.
    virtual std::filesystem::path ContentRoot() const { return Root(); }

    // Each step is 0.1 s, so Frames(3) lands at 0.3 s, inside a 0.5 s probe animation, and
    // Frames(8) at 0.8 s is well past its end.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kScreenDt);
    }
    // Counts the four moments of a view into `moments`, in order.
    void Record(AnimatedView& view) {
        // The handlers capture the fixture, so the subscriptions are kept in subs and must not
        // outlive it. Only moments fired after this call are seen: recording a screen that is
        // already shown yields its hide moments alone.
        subs += view.OnShowBegin.Subscribe([this](AnimatedView&) { moments.push_back("ShowBegin"); });
        subs += view.OnShowEnd.Subscribe([this](AnimatedView&) { moments.push_back("ShowEnd"); });
        subs += view.OnHideBegin.Subscribe([this](AnimatedView&) { moments.push_back("HideBegin"); });
        subs += view.OnHideEnd.Subscribe([this](AnimatedView&) { moments.push_back("HideEnd"); });
    }
    size_t CountOf(const std::string& moment) const { return std::count(moments.begin(), moments.end(), moment); }

    // Bound to the base fixture's world, which is already constructed when this member is
    // initialised.
    FrameLoop loop{world};
    // Not owned here: the component belongs to an object in the world, so the pointer is good only
    // while that object lives.
    UiScreenManager* manager = nullptr;
    std::vector<std::string> moments;

private:
    std::filesystem::path _previousRoot;
};

TEST_F(ScreenFrameworkTest, ShowingALiveKeyAgainEndsTheOldScreenWithOneWarning) {
    Ref<AnimatedScreen> first = manager->ShowScreen("A");
    ASSERT_TRUE(first);
    // Two frames are 0.2 s, so the first screen is still in the middle of its show when it is
    // replaced.
    Frames(2);
    // Capturing starts after the first show, so the single warning can only come from the second
    // one.
    LogCapture log = Log::CaptureForTests();
    Ref<AnimatedScreen> second = manager->ShowScreen("A");
    ASSERT_TRUE(second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(log.Count(spdlog::level::warn, "Trying to show already active AnimatedScreen with type A"), 1u);
    // The list is checked before another frame runs: the replacement takes effect inside
    // ShowScreen, while the old object itself lasts until the frame ends.
    ASSERT_EQ(manager->ActiveScreens().size(), 1u);
    EXPECT_EQ(manager->ActiveScreens()[0], second.Get());
    Frames(1);
    EXPECT_FALSE(first) << "the old screen is destroyed at the end of the frame";
    EXPECT_EQ(ViewsSorter::Count(), 1u);
}

TEST_F(ScreenFrameworkTest, PayloadArrivesBeforeInitializeWhileTheScreenIsInactive) {
    // No frame is run in this test, so everything checked below happens within the ShowScreen call
    // itself.
    auto* screen = dynamic_cast<ScreenA*>(manager->ShowScreen("A", std::string("outfit")));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"OnDataSet:outfit", "Initialize"}));
    EXPECT_FALSE(screen->activeAtDataSet);
    EXPECT_EQ(std::any_cast<std::string>(screen->data()), "outfit");
    EXPECT_TRUE(screen->gameObject().activeSelf()) << "shown";
    EXPECT_EQ(screen->buttonsUp, 1) << "buttons are subscribed once the show has started";
    EXPECT_EQ(manager->GetActiveScreen<ScreenA>("A"), screen);
    EXPECT_EQ(manager->GetActiveScreen<ScreenB>("A"), nullptr) << "a live key of another kind";
    // Without a key the search goes by type alone.
    EXPECT_EQ(manager->GetActiveScreen<ScreenA>(), screen);
}

// Places are counted from one in show order: the sorting order is ten times the place and z is its
// negative. C in third place has 30 and -30; once B goes it is second and gets 20 and -20. No
// frame runs in between, so the restacking is immediate.
TEST_F(ScreenFrameworkTest, StackingFollowsShowOrderAndClosesGaps) {
    AnimatedScreen* a = manager->ShowScreen("A");
    AnimatedScreen* b = manager->ShowScreen("B");
    AnimatedScreen* c = manager->ShowScreen("C");
    ASSERT_TRUE(a && b && c);
    struct Expected {
        AnimatedScreen* screen;
        int order;
        float z;
    };
    auto check = [](std::initializer_list<Expected> rows) {
        for (const Expected& row : rows) {
            EXPECT_EQ(row.screen->SortingOrder(), row.order) << row.screen->ScreenKey();
            // The view's own value and the one on its Canvas are checked separately, as are the
            // stored z and the transform's, so a value that is computed but not applied fails.
            EXPECT_EQ(row.screen->GetComponent<Canvas>()->sortingOrder, row.order) << row.screen->ScreenKey();
            EXPECT_FLOAT_EQ(row.screen->PositionZ(), row.z) << row.screen->ScreenKey();
            EXPECT_FLOAT_EQ(row.screen->transform().position().z, row.z) << row.screen->ScreenKey();
        }
    };
    check({{a, 10, -10.f}, {b, 20, -20.f}, {c, 30, -30.f}});
    manager->HideScreenImmediately("B");
    check({{a, 10, -10.f}, {c, 20, -20.f}});
    EXPECT_FALSE(manager->IsScreenActive("B"));
    EXPECT_EQ(ViewsSorter::Count(), 2u);
}

TEST_F(ScreenFrameworkTest, TouchesAreIgnoredWhileAnyViewAnimates) {
    int clicks = 0;
    // The button's canvas is sorted at -100, below the screens, which start at 10. A click gets
    // through only when nothing above it or in the event system stops it.
    MakeButton(MakeCanvas(-100, "Behind"), {0, 0}, {300, 300}, clicks);
    const Vector2 centre{270.f, 480.f};
    auto tap = [&] {
        Frame();
        Tap(centre);
    };

    manager->ShowScreen("A");
    Frames(3);
    // The overlap is the point. Counting the Frames calls, A ends its show at 0.5 s while B starts
    // at 0.3 s and needs until 0.8 s, so the end of one view must not lift the block the other
    // still holds.
    manager->ShowScreen("B");  // starts while A is still showing
    tap();
    EXPECT_EQ(clicks, 0);
    Frames(3);  // A's show has ended, B's has not
    EXPECT_TRUE(manager->GetActiveScreen<ScreenA>()->isShowEnded());
    EXPECT_FALSE(manager->GetActiveScreen<ScreenB>()->isShowEnded());
    tap();
    EXPECT_EQ(clicks, 0) << "B still blocks";
    // Four more frames bring B to 0.7 s, past its 0.5 s show, and leave no view animating.
    Frames(4);
    EXPECT_FALSE(UiEventSystem::IsBlocked());
    tap();
    EXPECT_EQ(clicks, 1);

    manager->HideScreen("A");
    Frames(2);
    tap();
    EXPECT_EQ(clicks, 1) << "hiding blocks too";
    // Together with the two frames before the tap this makes 0.7 s, enough for the 0.5 s hide to
    // finish and the screen to leave the list.
    Frames(5);
    EXPECT_FALSE(manager->IsScreenActive("A"));
    tap();
    EXPECT_EQ(clicks, 2);
}

// A show can end in two ways: its state is left, or its state plays to the end without being left.
// Case A is hidden at 0.3 s and ends the first way; case H passes 0.5 s and ends the second way,
// then is left as well, which must not count again.
TEST_F(ScreenFrameworkTest, ShowEndFiresOnceWhetherTheStateIsLeftEarlyOrPlaysThrough) {
    struct Case {
        const char* name;
        const char* key;
        bool hideMidShow;
    };
    for (const Case& c : {Case{"left early by the hide", "A", true}, Case{"held state plays through", "H", false}}) {
        SCOPED_TRACE(c.name);
        moments.clear();
        AnimatedScreen* screen = manager->ShowScreen(c.key);
        ASSERT_NE(screen, nullptr);
        // Recording after ShowScreen still catches ShowBegin, because that moment comes with the
        // first frame and not inside the call.
        Record(*screen);
        Frames(1);
        EXPECT_EQ(moments, std::vector<std::string>{"ShowBegin"});
        Frames(2);
        EXPECT_EQ(CountOf("ShowEnd"), 0u) << "halfway through the show";
        if (c.hideMidShow) manager->HideScreen(c.key);
        // One second covers either what remains of the held show or the whole hide that has just
        // been started.
        Frames(10);
        EXPECT_EQ(CountOf("ShowEnd"), 1u);
        // A held state that has played through is left by the hide later: no second show end.
        if (!c.hideMidShow) manager->HideScreen(c.key);
        Frames(10);
        EXPECT_EQ(CountOf("ShowEnd"), 1u);
        EXPECT_EQ(CountOf("HideEnd"), 1u);
        EXPECT_FALSE(UiEventSystem::IsBlocked());
        // Failed EXPECTs don't stop the loop, so this clears any screen a failing case has left
        // before the next one; the extra frame lets destroyed objects go.
        manager->HideAllScreensImmediately();
        Frames(1);
    }
}

TEST_F(ScreenFrameworkTest, HideCallbackRunsAfterHideEndWhenTheScreenHasLeftTheList) {
    auto* screen = dynamic_cast<ScreenA*>(manager->ShowScreen("A"));
    ASSERT_NE(screen, nullptr);
    // The show is over after 0.8 s, so the record made next holds hide moments only.
    Frames(8);
    Record(*screen);
    // A callback set on the screen itself must survive the one passed to HideScreen: both run, in
    // the order they were added.
    screen->SetHideEndCallback([&](AnimatedView&) { moments.push_back("older callback"); });
    bool activeInCallback = true;
    manager->HideScreen("A", [&](AnimatedView&) {
        moments.push_back("callback");
        activeInCallback = manager->IsScreenActive("A");
    });
    EXPECT_EQ(screen->buttonsDown, 1) << "buttons go when the hide starts";
    Frames(2);
    EXPECT_TRUE(manager->IsScreenActive("A")) << "still listed during its hide";
    // The hide has now had 0.8 s and the screen may be gone, so the checks below read only the
    // test's own variables and the manager, not the screen pointer.
    Frames(6);
    EXPECT_EQ(moments, (std::vector<std::string>{"HideBegin", "HideEnd", "older callback", "callback"}));
    EXPECT_FALSE(activeInCallback);

    bool called = false;
    manager->HideScreen("A", [&](AnimatedView&) { called = true; });
    Frames(8);
    EXPECT_FALSE(called) << "no live screen, no callback";
}

TEST_F(ScreenFrameworkTest, MissingTemplateLogsBothLinesAndChangesNothing) {
    manager->ShowScreen("A");
    // A is shown before the capture so that the failed request has a live screen it could disturb;
    // the list and the sorter must both still hold just that one.
    LogCapture log = Log::CaptureForTests();
    EXPECT_EQ(manager->ShowScreen("Win"), nullptr);
    EXPECT_EQ(log.Count(spdlog::level::info, "Prefab with key = Win not found"), 1u);
    EXPECT_EQ(log.Count(spdlog::level::warn, "AnimatedScreen prefab missing for type Win"), 1u);
    ASSERT_EQ(manager->ActiveScreens().size(), 1u);
    EXPECT_TRUE(manager->IsScreenActive("A"));
    EXPECT_EQ(ViewsSorter::Count(), 1u);
}

TEST_F(ScreenFrameworkTest, HideAllScreensImmediatelyKeepsOnlyTheExceptions) {
    struct Case {
        std::vector<std::string> except;
        std::vector<std::string> left;
    };
    // The cases cover no exception, one from the middle and the two outer ones. What is left is
    // compared in show order, so keeping A and C must give A, then C.
    for (const Case& c : {Case{{}, {}}, Case{{"B"}, {"B"}}, Case{{"A", "C"}, {"A", "C"}}}) {
        for (const char* key : {"A", "B", "C"}) manager->ShowScreen(key);
        manager->HideAllScreensImmediately(c.except);
        std::vector<std::string> left;
        for (AnimatedScreen* s : manager->ActiveScreens()) left.push_back(s->ScreenKey());
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(ViewsSorter::Count(), c.left.size());
        // Empties the list for the next case, since a key still alive would be replaced with a
        // warning when shown again.
        manager->HideAllScreensImmediately();
        Frames(1);
    }
    // In every case the screens were removed before their shows could finish, so this also proves
    // that an interrupted show gives its touch block back.
    EXPECT_FALSE(UiEventSystem::IsBlocked());
}

// With no animation to wait for, show and hide both finish inside their calls, which is why no
// frame is run. Each of the two logs the error once, hence the count of two.
TEST_F(ScreenFrameworkTest, AScreenWithoutAnimatorShowsAndHidesAtOnceWithAnError) {
    LogCapture log = Log::CaptureForTests();
    AnimatedScreen* screen = manager->ShowScreen("N");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isShowEnded());
    EXPECT_FALSE(UiEventSystem::IsBlocked()) << "nothing would ever unblock the touches";
    bool hidden = false;
    manager->HideScreen("N", [&](AnimatedView&) { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(manager->IsScreenActive("N"));
    EXPECT_EQ(log.Count(spdlog::level::err, "no Animator on the view"), 2u);
}

TEST_F(ScreenFrameworkTest, ASecondManagerDestroysItself) {
    LogCapture log = Log::CaptureForTests();
    // Held as a Ref because the component is destroyed during the test: the Ref then tests false,
    // where a raw pointer would dangle.
    Ref<UiScreenManager> second = world.CreateGameObject("Another")->AddComponent<UiScreenManager>();
    EXPECT_EQ(log.Count(spdlog::level::info, "Duplicate UiScreenManager found"), 1u);
    // Checked both before and after the frame that destroys the duplicate, so neither its creation
    // nor its removal may displace the first manager.
    EXPECT_EQ(UiScreenManager::Instance(), manager);
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(UiScreenManager::Instance(), manager);
}

// The shipped catalogue, dialog texts and screen templates.
class ShippedScreensTest : public ScreenFrameworkTest {
protected:
    // Points at the asset folder given by the build. The scratch content is still written by the
    // inherited suite set-up, but these tests don't read it.
    std::filesystem::path ContentRoot() const override { return STYLESPRINT_ASSETS; }
};

TEST_F(ShippedScreensTest, ContentChecksClean) {
    // Validate returns a list of problems. Comparing it with an empty list, rather than testing
    // for emptiness, makes a failure print the problems themselves.
    EXPECT_EQ(Resources::Validate<ViewsStorage>(ViewsStorage::AssetPath), std::vector<std::string>{});
    EXPECT_EQ(Resources::Validate<DialogScreenSettings>(DialogScreenSettings::AssetPath), std::vector<std::string>{});
    for (const char* path : {"Templates/Screens/Dialog", "Templates/Screens/Loading"}) {
        EXPECT_EQ(Resources::Validate<ObjectTemplate>(path), std::vector<std::string>{}) << path;
    }
    const auto* settings = Resources::Load<DialogScreenSettings>(DialogScreenSettings::AssetPath);
    ASSERT_NE(settings, nullptr);
    // None is left out on purpose: it has no record, and the test of the template's own texts
    // depends on that.
    for (DialogScreenType type :
         {DialogScreenType::NotEnoughCurrency, DialogScreenType::NoInternet, DialogScreenType::VideoNotAvailable}) {
        EXPECT_NE(settings->Find(type), nullptr) << DialogScreenTypeName(type);
    }
}

TEST_F(ShippedScreensTest, DialogShowsItsRecordAndClosesByItsButton) {
    auto* dialog = dynamic_cast<DialogScreen*>(manager->ShowDialogScreen(DialogScreenType::NoInternet));
    ASSERT_NE(dialog, nullptr);
    const auto* record =
        Resources::Load<DialogScreenSettings>(DialogScreenSettings::AssetPath)->Find(DialogScreenType::NoInternet);
    ASSERT_TRUE(dialog->headerText && dialog->bodyText && dialog->closeButton);
    // The record names its texts by key; the dialog shows them in the player's language.
    EXPECT_EQ(dialog->headerText->text, engine::Localize(record->headerText));
    EXPECT_EQ(dialog->bodyText->text, engine::Localize(record->bodyText));
    // Guards the two comparisons above: if a missing key came back as its own text, both sides
    // would be equal and those checks would pass anyway.
    EXPECT_NE(dialog->headerText->text, record->headerText) << "the header's key has no text";
    Frames(8);
    EXPECT_TRUE(dialog->isShowEnded());
    // Clicks the component directly instead of tapping the screen, so this checks what the button
    // is wired to, not the touch path.
    dialog->closeButton->Click();
    Frames(8);
    EXPECT_FALSE(manager->IsScreenActive(ModuleScreenKey::Dialog));
    EXPECT_FALSE(UiEventSystem::IsBlocked());
}

// A missing record is not a failure: the dialog still opens, the gap is logged twice at info
// level, and the header keeps the "Oops!" written in the template.
TEST_F(ShippedScreensTest, DialogWithoutARecordKeepsItsTemplateTexts) {
    LogCapture log = Log::CaptureForTests();
    auto* dialog = dynamic_cast<DialogScreen*>(manager->ShowDialogScreen(DialogScreenType::None));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(
        log.Count(spdlog::level::info, "No data found for DialogScreenType=None in Module.Ui/DialogScreenSettings"),
        1u);
    EXPECT_EQ(log.Count(spdlog::level::info, "Data for DialogScreen excepted to be as DialogScreenSettings.Data"), 1u);
    EXPECT_EQ(dialog->headerText->text, "Oops!");
}

TEST_F(ShippedScreensTest, LoadingScreenFadesInAndOut) {
    AnimatedScreen* loading = manager->ShowScreen(ModuleScreenKey::Loading);
    ASSERT_NE(dynamic_cast<LoadingScreen*>(loading), nullptr);
    auto* group = loading->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The alpha is sampled at 0.1 s, where the fade must have barely begun, and again at 0.9 s,
    // where it must be complete.
    Frames(1);
    EXPECT_LT(group->alpha, 0.5f);
    Frames(8);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    manager->HideScreen(ModuleScreenKey::Loading);
    // Sampled 0.2 s into the hide, while the screen still exists. After the next six frames it has
    // left the list, so the group isn't read again.
    Frames(2);
    EXPECT_LT(group->alpha, 1.f);
    Frames(6);
    EXPECT_FALSE(manager->IsScreenActive(ModuleScreenKey::Loading));
}

}  // namespace
