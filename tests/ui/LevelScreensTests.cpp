// The level screens built from the shipped templates on a hand-stepped clock: the lose screen's
// texts and offers by cause, the in-game labels and balance, the rating display on regular
// two-road levels only, the floating money and the win screen's continue.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "appearance/rating/RatingUI.h"
#include "core/events/EventBus.h"
#include "flow/data/StaticDataService.h"
#include "flow/levels/LevelLoadService.h"
#include "meta/MoneyService.h"
#include "platform/EngineModule.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiTestSupport.h"
#include "support/FakeLevelLoad.h"
#include "support/ScreenTest.h"
#include "toolkit/SDKService.h"
#include "ui/components/SharedUiComponents.h"
#include "ui/components/UIEffects.h"
#include "ui/framework/ScreenFrameworkModule.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/framework/ViewsSorter.h"
#include "ui/screens/GoalUI.h"
#include "ui/screens/InGameScreen.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/LoseScreen.h"
#include "ui/screens/MenuScreensModule.h"
#include "ui/screens/RatingView.h"
#include "ui/screens/WinScreen.h"

using namespace engine;
using namespace game;
using namespace game::ui;

namespace {

using fakes::FakeLevelLoad;

// Rewarded ads that are available and complete at once.
class RewardingSdk final : public ISDKService {
public:
    // Placement keys in the order the ads were asked for. Tests compare the whole list, so a
    // repeated request or a different key fails them.
    std::vector<std::string> shown;
    void SendLevelStart(int, int, int) override {}
    void SendLevelFailed() override {}
    void SendLevelCompleted() override {}
    void ShowInterstitial(PlacementID) override {}
    // The reward arrives inside the caller's own Click(), so a test can check its effect on the
    // next line without running a frame.
    void ShowRewardAd(std::function<void()> onComplete, const std::string& key) override {
        shown.push_back(key);
        if (onComplete) onComplete();
    }
    bool CanShowReward() const override { return true; }
};

// Rewarded ads that are available when the test says so and end when it says how.
class ScriptedSdk final : public ISDKService {
public:
    bool available = false;
    // Callbacks of the latest ad, kept until the test calls one of them to end that ad. A new
    // request overwrites both.
    std::function<void()> granted, notGranted;
    void SendLevelStart(int, int, int) override {}
    void SendLevelFailed() override {}
    void SendLevelCompleted() override {}
    void ShowInterstitial(PlacementID) override {}
    // Forwards with an empty not-granted callback. After a request made this way only granted()
    // may be called, because calling an empty std::function throws.
    void ShowRewardAd(std::function<void()> onComplete, const std::string& key) override {
        ShowRewardAd(std::move(onComplete), key, {});
    }
    void ShowRewardAd(std::function<void()> onComplete, const std::string&,
                      std::function<void()> onNotGranted) override {
        granted = std::move(onComplete);
        notGranted = std::move(onNotGranted);
        available = false;  // the ad is playing
    }
    bool CanShowReward() const override { return available; }
};

// No rewarded ad is ever available.
class NoAdsSdk final : public ISDKService {
public:
    void SendLevelStart(int, int, int) override {}
    void SendLevelFailed() override {}
    void SendLevelCompleted() override {}
    void ShowInterstitial(PlacementID) override {}
    // Drops the callback, so even a click that got this far could never produce a reward.
    void ShowRewardAd(std::function<void()>, const std::string&) override {}
    bool CanShowReward() const override { return false; }
};

class LevelScreensTest : public fixtures::ScreenTest {
protected:
    // Runs once before the first test of the suite, while the services in SetUp are created anew
    // for each test.
    static void SetUpTestSuite() {
        RegisterScreens();
    }

    void SetUp() override {
        // The base fixture is set up first and StartScreens() comes last, so that every service
        // below is already registered when the screens start.
        ScreenTest::SetUp();
        auto staticData = std::make_shared<StaticDataService>();
        staticData->Load();
        AllServices::Container().RegisterSingle<IStaticDataService>(staticData);
        levelLoad = std::make_shared<FakeLevelLoad>();
        // The "LEVEL 7" expected by the in-game and win tests comes from this number; change them
        // together.
        levelLoad->loopIndex = 7;
        AllServices::Container().RegisterSingle<ILevelLoadService>(levelLoad);
        money = std::make_shared<MoneyService>();
        AllServices::Container().RegisterSingle<IMoneyService>(money);
        // The default is a service without ads. A test that needs ads registers its own over this
        // one before it shows the screen, and the later registration is the one the screen uses.
        AllServices::Container().RegisterSingle<ISDKService>(std::make_shared<NoAdsSdk>());
        StartScreens();
    }
    // Shows the screen under the key and casts it to T. A missing screen and one of another type
    // both end as null with a failed check naming the key. The check is an EXPECT because ASSERT
    // macros work only in functions returning void, so callers must test the result themselves.
    template <class T>
    T* Show(const std::string& key, ViewPayload payload = {}) {
        auto* screen = dynamic_cast<T*>(manager->ShowScreen(key, std::move(payload)));
        EXPECT_NE(screen, nullptr) << key;
        return screen;
    }
    // The in-game screen of a level, before its first frame, without the goal card (its own
    // tests cover it).
    InGameScreen* ShowInGame(LevelType type, LevelTrackType track) {
        auto* screen = Show<InGameScreen>(ModuleScreenKey::Ingame);
        if (!screen) return nullptr;
        // Cleared before SetLevel(), so the level is set with no card template to build from.
        screen->goalTemplate.path.clear();
        LevelMetaData meta;
        meta.levelType = type;
        meta.levelTrackType = track;
        screen->SetLevel(meta, nullptr);
        return screen;
    }
    // The path runs through child names from the screen's root. A missing child and a child
    // without a Button both give null, so one ASSERT_NE in the caller covers both.
    static Button* ButtonNamed(Component& screen, const char* path) {
        Transform* t = screen.transform().Find(path);
        return t ? t->gameObject().GetComponent<Button>() : nullptr;
    }

    // The same object the container holds, which lets tests read its restart count after the
    // screens have used the service.
    std::shared_ptr<FakeLevelLoad> levelLoad;
    std::shared_ptr<MoneyService> money;
    // Keeps the handlers connected until the fixture is destroyed. They capture counters of the
    // test body by reference, so the subscribed events must not be raised after that body has
    // returned.
    Subscriptions subs;
};

TEST_F(LevelScreensTest, ShippedTemplatesCheckClean) {
    for (const char* path : {"Templates/Screens/InGame", "Templates/Screens/Win", "Templates/Screens/Lose",
                             "Templates/Screens/RatingDisplay", "Templates/Screens/FloatingMoney"}) {
        // Compared with an empty vector instead of calling empty(), so that a failure prints the
        // returned messages.
        EXPECT_EQ(Resources::Validate<ObjectTemplate>(path), std::vector<std::string>{}) << path;
    }
}

// --- Lose screen ---------------------------------------------------------------------------

TEST_F(LevelScreensTest, LoseTextsAndOffersFollowTheCause) {
    // One row per cause: what must be visible once the data is set. The two offers exclude each
    // other, a chance after a bad rating and a revive after a death.
    struct Case {
        LoseCause cause;
        bool chancePanel;
        bool revive;
        bool deathText;
    };
    // No scene: a regular two-road level, whose hint has two lose texts.
    const LevelHint hint = LevelHintFor(LevelMetaData{});
    // The third label's check below rests on this count: the template has three labels and the
    // hint fills two, so the last one has no text to receive.
    ASSERT_EQ(hint.loseDescription.size(), 2u);
    for (const Case& c : {Case{LoseCause::Rating, true, false, false}, Case{LoseCause::Die, false, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.cause));
        const auto* tmpl = Resources::Load<ObjectTemplate>("Templates/Screens/Lose");
        ASSERT_NE(tmpl, nullptr);
        // Built straight from the template without the screen manager, so the test itself has to
        // call Initialize() and then SetData().
        GameObject* go = Instantiate(*tmpl);
        auto* lose = go->GetComponent<LoseScreen>();
        ASSERT_NE(lose, nullptr);
        ASSERT_EQ(lose->loseDescriptions.size(), 3u);
        ASSERT_TRUE(lose->loseDescriptions[2] && lose->chancePanel && lose->reviveBtn && lose->getChanceBtn &&
                    lose->dieDescription);
        // Written before Initialize() so that either call would be caught if it cleared or
        // replaced a label for which the hint has no text.
        lose->loseDescriptions[2]->SetText("authored");
        lose->Initialize();
        lose->SetData(c.cause);

        EXPECT_EQ(lose->chancePanel->activeSelf(), c.chancePanel);
        EXPECT_EQ(lose->reviveBtn->gameObject().activeSelf(), c.revive);
        // After a bomb the screen must say what happened, not show only its buttons.
        EXPECT_EQ(lose->dieDescription->gameObject().activeSelf(), c.deathText);
        if (c.deathText) {
            EXPECT_NE(lose->dieDescription->text.find("bomb"), std::string::npos);
        }
        if (c.cause == LoseCause::Rating) {
            EXPECT_EQ(lose->loseDescriptions[0]->text, hint.loseDescription[0]);
            EXPECT_EQ(lose->loseDescriptions[1]->text, hint.loseDescription[1]);
            // Index 2 is past the hint's two texts, so the label keeps what it had before instead
            // of being blanked.
            EXPECT_EQ(lose->loseDescriptions[2]->text, "authored");
            EXPECT_EQ(lose->optionBtnText->text, hint.loseOption);
        }
        // With no rewarded ad to show both offers are inert; retry still works.
        EXPECT_FALSE(lose->reviveBtn->interactable);
        // Both buttons are checked for both causes, although only one of the offers is visible
        // each time.
        EXPECT_FALSE(lose->getChanceBtn->interactable);
        Destroy(go);
        Frames(1);
    }
}

// Both buttons are used on one screen. Retry only raises its event and leaves the screen usable,
// which is why the chance can still be taken afterwards.
TEST_F(LevelScreensTest, LoseRetryAsksOnceAndARewardedChanceRaisesOnceThenHides) {
    auto sdk = std::make_shared<RewardingSdk>();
    // Replaces the fixture's service without ads, and must happen before Show() so that the screen
    // is opened with ads available.
    AllServices::Container().RegisterSingle<ISDKService>(sdk);
    auto* lose = Show<LoseScreen>(ScreenKeys::LoseScreen, LoseCause::Rating);
    ASSERT_NE(lose, nullptr);
    Frames(6);
    int chances = 0;
    int revives = 0;
    int retries = 0;
    subs += lose->OnGotChance.Subscribe([&] { ++chances; });
    subs += lose->OnRetry.Subscribe([&] { ++retries; });
    subs += lose->OnRevive.Subscribe([&] { ++revives; });

    Button* retry = ButtonNamed(*lose, "SafeRoot/Panel/RetryButton");
    ASSERT_NE(retry, nullptr);
    retry->Click();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(levelLoad->restarts, 0) << "only the game loop changes the level";

    ASSERT_TRUE(lose->getChanceBtn->interactable);
    lose->getChanceBtn->Click();
    // Already counted with no frame run in between, because this ad service completes inside the
    // click.
    EXPECT_EQ(chances, 1);
    EXPECT_EQ(revives, 0);
    // One ad in total, under the chance key; the earlier retry click must not have asked for any.
    EXPECT_EQ(sdk->shown, std::vector<std::string>{LoseScreen::ChanceAdKey});
    // The screen gets a few frames to finish hiding before the manager is asked about it.
    Frames(6);
    EXPECT_FALSE(manager->IsScreenActive(ScreenKeys::LoseScreen));
}

// Takes one screen through the whole cycle: no ad, ad loaded, ad closed early, ad loaded again, ad
// watched. The offer must follow each step without the screen being shown again.
TEST_F(LevelScreensTest, LoseOffersAreLiveOnlyWithAnAdAndAnAdWithoutRewardKeepsThem) {
    auto sdk = std::make_shared<ScriptedSdk>();
    AllServices::Container().RegisterSingle<ISDKService>(sdk);
    auto* lose = Show<LoseScreen>(ScreenKeys::LoseScreen, LoseCause::Die);
    ASSERT_NE(lose, nullptr);
    Frames(6);
    int revives = 0;
    subs += lose->OnRevive.Subscribe([&] { ++revives; });
    EXPECT_FALSE(lose->reviveBtn->interactable);
    sdk->available = true;  // an ad has loaded
    // The service only flips a flag and raises no event, so the screen can learn of the new ad
    // only by asking again; one frame must be enough for that.
    Frames(1);
    ASSERT_TRUE(lose->reviveBtn->interactable);

    // The click stores both callbacks in the service and sets available to false. Nothing is
    // decided until the test calls one of the callbacks.
    lose->reviveBtn->Click();
    EXPECT_TRUE(lose->IsAdPending());
    Frames(1);
    EXPECT_FALSE(lose->reviveBtn->interactable) << "no second ad while one plays";
    // Closed early: no revive, and the offer is back once an ad can be shown again.
    sdk->notGranted();
    EXPECT_EQ(revives, 0);
    EXPECT_FALSE(lose->IsAdPending());
    Frames(6);
    EXPECT_TRUE(manager->IsScreenActive(ScreenKeys::LoseScreen));
    // No longer pending, but available has been false since the ad started, so the offer stays off
    // until the next ad loads.
    EXPECT_FALSE(lose->reviveBtn->interactable);
    sdk->available = true;
    Frames(1);
    ASSERT_TRUE(lose->reviveBtn->interactable);

    lose->reviveBtn->Click();
    // Runs the stored reward callback. The revive is counted at once, while hiding the screen is
    // again given frames.
    sdk->granted();
    EXPECT_EQ(revives, 1);
    Frames(6);
    EXPECT_FALSE(manager->IsScreenActive(ScreenKeys::LoseScreen));
}

TEST_F(LevelScreensTest, LoseWithAWrongPayloadWarnsAndReadsAsRating) {
    // The payload carries a string where the screen expects a LoseCause. The text "Die" must not
    // be interpreted: the cause falls back to Rating, and so the revive button stays hidden.
    auto* lose = Show<LoseScreen>(ScreenKeys::LoseScreen, std::string("Die"));
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->cause(), LoseCause::Rating);
    EXPECT_FALSE(lose->reviveBtn->gameObject().activeSelf());
}

// --- In-game screen ------------------------------------------------------------------------

// The on-screen size of a label's letters: its laid-out size times every scale above it.
float ScreenFontPixels(Text& text, const Canvas& canvas) {
    // Starts from the canvas's scale and stops the climb below the canvas, so that scale is
    // counted once. A 20 unit font inside a card scaled to 0.5, on a canvas scaled by 1.5, gives
    // 20 * 1.5 * 0.5 = 15 pixels.
    float scale = canvas.scale();
    for (const Transform* t = &text.transform(); t && t != &canvas.transform(); t = t->parent()) {
        scale *= t->localScale().y;
    }
    // An auto-sized text has its real size only after it has been laid out, so callers must draw
    // it first.
    return (text.autoSize ? text.resolvedFontSize() : text.fontSize) * scale;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: one spanning 0
    // to 100 and one starting at 100 fail on 100 < 100.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The shipped goal card once it has shrunk into the corner of a race, at the window's 540x960.
TEST_F(LevelScreensTest, TheCornerGoalCardLeavesTheBalanceInViewAndEveryTextReadable) {
    for (GoalType goalType : {GoalType::Outfit, GoalType::Theme}) {
        SCOPED_TRACE(goalType == GoalType::Outfit ? "outfit card" : "theme card");
        // Shown directly and not through ShowInGame(), which clears the goal template and would
        // leave no card to measure.
        auto* screen = Show<InGameScreen>(ModuleScreenKey::Ingame);
        ASSERT_NE(screen, nullptr);
        LevelMetaData meta;
        meta.levelType = LevelType::Regular;
        meta.levelTrackType = LevelTrackType::Double;
        meta.goalOutfit = OutfitType::Summer;
        meta.displayGoalType = goalType;
        screen->SetLevel(meta, nullptr);
        // Fifteen frames reach 0.75 s only when each lasts at least 0.05 s. If the frame step gets
        // shorter or the move longer, raise the count, or the card is measured on its way.
        Frames(15);  // the card's move into the corner takes 0.75 s
        UiTest::Frame();
        UiTest::Frame();  // texts are laid out when first drawn
        auto* canvas = screen->GetComponent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        GameObject* card = screen->goalCard();
        ASSERT_NE(card, nullptr);
        const GoalUIPreset* preset = card->GetComponent<GoalUI>()->preset();
        ASSERT_NE(preset, nullptr);
        // Checked before measuring, since the rectangle of a hidden holder says nothing about what
        // the player sees.
        ASSERT_TRUE(preset->holder->gameObject().activeInHierarchy());
        const UiRect cardRect = preset->holder->screenRect();
        Transform* counter = screen->transform().Find("SafeRoot/TopBar/CoinCounter");
        ASSERT_NE(counter, nullptr);
        const UiRect counterRect = counter->gameObject().GetComponent<RectTransform>()->screenRect();
        EXPECT_FALSE(Overlap(cardRect, counterRect))
            << "card " << cardRect.x << "," << cardRect.y << " " << cardRect.width << "x" << cardRect.height
            << ", counter " << counterRect.x << "," << counterRect.y << " " << counterRect.width << "x"
            << counterRect.height;
        EXPECT_GE(cardRect.x, 0.f);
        // 540 is the window's width in pixels. A card at x 400 with width 150 would end at 550 and
        // fail.
        EXPECT_LE(cardRect.x + cardRect.width, 540.f);
        EXPECT_GE(cardRect.y, 0.f);
        std::vector<Text*> texts;
        card->GetComponentsInChildren<Text>(texts);
        int shown = 0;
        for (Text* text : texts) {
            // Hidden and empty texts draw nothing, so their size does not matter and they must not
            // count as shown.
            if (!text->gameObject().activeInHierarchy() || text->text.empty()) continue;
            ++shown;
            EXPECT_GE(ScreenFontPixels(*text, *canvas), 14.f) << "'" << text->text << "'";
        }
        // Without this the loop above would pass on a card that shows no text at all.
        EXPECT_GE(shown, 2) << "the caption and the theme's name";
        // Taken down at once so that the second card type starts from a newly shown screen and not
        // from a card already in the corner.
        manager->HideScreenImmediately(ModuleScreenKey::Ingame);
        Frames(1);
    }
}

TEST_F(LevelScreensTest, InGameShowsTheLevelAndFollowsTheBalance) {
    // Set before the screen is shown, so the first label text has to come from reading the balance
    // and not from a change event.
    money->SetMoney(1500.f);
    InGameScreen* screen = ShowInGame(LevelType::Regular, LevelTrackType::Double);
    ASSERT_NE(screen, nullptr);
    Frames(1);
    ASSERT_TRUE(screen->levelLabel && screen->moneyCounter);
    EXPECT_EQ(screen->levelLabel->text, "LEVEL 7");
    EXPECT_EQ(screen->moneyCounter->text, "1.5K");
    money->Add(1000.f);
    // The text follows inside Add(), 1500 + 1000 = 2500 giving "2.5K", while the punch of the
    // scale needs a frame to become visible.
    EXPECT_EQ(screen->moneyCounter->text, "2.5K");
    Frames(1);
    EXPECT_GT(screen->moneyCounter->transform().localScale().x, 1.f) << "the counter punches on a change";

    Frames(5);
    ASSERT_NE(screen->retryBtn.Get(), nullptr);
    // Confirms that the template's reference points at the intended button and not merely at some
    // button.
    EXPECT_EQ(screen->retryBtn->name(), "InGameRetryButton");
    int retries = 0;
    subs += screen->OnRetry.Subscribe([&] { ++retries; });
    screen->retryBtn->Click();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(levelLoad->restarts, 0) << "only the game loop changes the level";
}

// The shipped display playing long criterion names, frame by frame at 540x960: every card stays
// in its own column, never covers the other column's, and once risen covers neither its
// column's name nor its percentage; each name fits inside its card.
TEST_F(LevelScreensTest, RatingCardsKeepToTheirOwnPlaceAndTheirNamesFitThem) {
    const auto* tmpl = Resources::Load<ObjectTemplate>("Templates/Screens/RatingDisplay");
    ASSERT_NE(tmpl, nullptr);
    Canvas* canvas = MakeCanvas();
    GameObject* display = Instantiate(*tmpl, &canvas->transform());
    auto* view = display->GetComponent<RatingView>();
    ASSERT_NE(view, nullptr);
    // RatingUI drives the view: Prepare() takes the rival's name, then DisplayRating() starts the
    // sequence, which advances only as the loop runs.
    RatingUI rating(view);
    rating.Prepare("Alexandra");
    // Names of very different lengths, since the long ones are what could push the text past the
    // card's edge.
    const std::vector<std::string> criteria = {"Summer Shoes", "Summer Bottom", "Wednesday Necklace", "Torso", "Legs"};
    EntityRating player, opponent;
    for (const std::string& c : criteria) {
        player.criterias[c] = RatingData{8.f, true};
        opponent.criterias[c] = RatingData{4.f, false};
    }
    rating.DisplayRating(criteria, player, opponent);
    // Screen rectangles are in pixels. The component's object must have a RectTransform, as the
    // result is used without a null check.
    auto rectOf = [](const Component* c) { return c->gameObject().GetComponent<RectTransform>()->screenRect(); };
    auto text = [](const UiRect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height);
    };
    // Short steps sample the cards during their movement too, where a brief overlap would slip
    // between longer frames.
    constexpr double kStep = 0.02;
    int checked = 0;
    // The count follows from the sequence's length for this many criteria; a display of 5 s, for
    // example, would give 5 / 0.02 = 250 frames.
    for (int frame = 0; frame < static_cast<int>(RatingUI::DisplayDuration(criteria.size()) / kStep); ++frame) {
        // The clock moves first and the drawing follows, so the rectangles read below belong to
        // this step's positions.
        loop.RunFrame(kStep);
        UiTest::Frame();
        // Frames without a visible card have nothing to measure. They are not counted either,
        // which keeps the total at the end meaningful.
        if (!view->player.card->activeInHierarchy()) continue;
        ++checked;
        const UiRect mine = rectOf(view->player.cardRect.Get());
        const UiRect theirs = rectOf(view->opponent.cardRect.Get());
        ASSERT_FALSE(Overlap(mine, theirs)) << "frame " << frame << ": " << text(mine) << " and " << text(theirs);
        for (RatingColumnWidgets* column : {&view->player, &view->opponent}) {
            const UiRect card = rectOf(column->cardRect.Get());
            const UiRect own =
                rectOf(column->cardRect->transform().parent()->gameObject().GetComponent<RectTransform>());
            // The column is the card's parent, and half a pixel is allowed on each side for
            // rounding.
            ASSERT_GE(card.x, own.x - 0.5f) << "frame " << frame;
            ASSERT_LE(card.x + card.width, own.x + own.width + 0.5f) << "frame " << frame;
            Text* name = column->cardText.Get();
            // Laid out as it is drawn (a card fading in from nothing is not drawn yet).
            name->Rebuild(name->GetComponent<RectTransform>()->rect(), canvas->scale());
            // textSize() is in layout units and the card's rectangle in pixels, hence the factor:
            // 200 units at a canvas scale of 0.5 take 100 pixels.
            ASSERT_LE(name->textSize().x * canvas->scale(), card.width + 0.5f)
                << "'" << name->text << "' overflows its card at frame " << frame;
            ASSERT_GE(name->resolvedFontSize() * canvas->scale(), 14.f) << "'" << name->text << "'";
            for (Text* covered : {column->label.Get(), column->result.Get()}) {
                EXPECT_FALSE(Overlap(card, rectOf(covered)))
                    << "frame " << frame << ": the card " << text(card) << " covers '" << covered->text << "'";
            }
        }
    }
    // Guards against a run that skipped nearly every frame: more than 100 steps of 0.02 s means a
    // card was visible for about 2 s or longer.
    EXPECT_GT(checked, 100);
    Destroy(&canvas->gameObject());
    Frames(1);
}

TEST_F(LevelScreensTest, RatingDisplayStartsOnTheFinishOnlyOnRegularTwoRoadLevels) {
    struct Case {
        LevelType type;
        LevelTrackType track;
        bool rating;      // a rating display is shown
        bool asksResult;  // the screen reports the end of its display (rating, or the pets' panel)
    };
    for (const Case& c : {Case{LevelType::Regular, LevelTrackType::Double, true, true},
                          Case{LevelType::Regular, LevelTrackType::Single, false, false},
                          Case{LevelType::PetGrow, LevelTrackType::Single, false, true}}) {
        // Type and track packed into one number, so a failure names its row: type 1 with track 0
        // reads as 10.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.track));
        InGameScreen* screen = ShowInGame(c.type, c.track);
        ASSERT_NE(screen, nullptr);
        int finished = 0;
        subs += screen->OnRatingFinishDisplay.Subscribe([&] { ++finished; });
        Frames(1);
        EXPECT_EQ(screen->Rating() != nullptr, c.rating);
        EXPECT_EQ(screen->ratingView() != nullptr, c.rating);
        // The pet panel belongs to PetGrow alone, so no row has both it and a rating display.
        EXPECT_EQ(screen->petProgress() != nullptr, c.type == LevelType::PetGrow);
        if (c.rating) {
            ASSERT_TRUE(screen->ratingView()->opponent.label);
            EXPECT_FALSE(screen->ratingView()->opponent.label->text.empty()) << "the rival has a name";
            EXPECT_FALSE(screen->Rating()->Playing()) << "nothing plays before the finish";
        }
        // The finish reaches the screen through the global event bus, not through a call on the
        // screen, so the screen must have subscribed by now.
        EventBus::OnFinish.Raise();
        if (c.rating) {
            EXPECT_TRUE(screen->Rating()->Playing());
        }
        // No rating system here: the display plays its opening with no criteria, then ends; a
        // pet level's panel counts its score (0 without a rating system) and then ends.
        const float wait = std::max(RatingUI::DisplayDuration(0), PetInGameUI::CountSeconds);
        // The division is cut to whole frames and three are added to cover the lost fraction and
        // the closing steps: 1.02 s at 0.05 s per frame gives 20 + 3 = 23.
        Frames(static_cast<int>(wait / kScreenFrameSeconds) + 3);
        // The single-road level waits just as long as the others, so its 0 means it stays silent
        // and is not merely late.
        EXPECT_EQ(finished, c.asksResult ? 1 : 0);
        manager->HideScreenImmediately(ModuleScreenKey::Ingame);
        Frames(1);
    }
}

TEST_F(LevelScreensTest, FloatingMoneyRisesWithItsAmountAndReturnsToThePool) {
    InGameScreen* screen = ShowInGame(LevelType::Regular, LevelTrackType::Single);
    ASSERT_NE(screen, nullptr);
    Frames(1);
    ASSERT_NE(screen->uiEffects.Get(), nullptr);
    UIEffects& effects = *screen->uiEffects;
    screen->SpawnMoneyReward(5.f, Vector3(0.f));
    // The pool starts empty, so the first reward has to create a label under the effects object.
    ASSERT_EQ(effects.transform().childCount(), 1u);
    auto* item = effects.transform().GetChild(0)->gameObject().GetComponent<UIEffectItem>();
    ASSERT_TRUE(item && item->moneyText);
    EXPECT_EQ(item->moneyText->text, "+5");
    // A label in use is not in the pool; it is counted there only after its rise has ended.
    EXPECT_EQ(effects.pool().Count(UIEffects::MoneyKey), 0u);
    Frames(7);
    EXPECT_EQ(effects.pool().Count(UIEffects::MoneyKey), 1u);
    // The pointer is still good here because a finished label is switched off and kept, not
    // destroyed.
    EXPECT_FALSE(item->gameObject().activeSelf());
    screen->SpawnMoneyReward(2.5f, Vector3(0.f));
    EXPECT_EQ(effects.transform().childCount(), 1u) << "the pooled label is reused";
    // The same item is read again, so its old text must have been replaced. Whole amounts show no
    // decimals, "+5", and others keep theirs, "+2.5".
    EXPECT_EQ(item->moneyText->text, "+2.5");
}

// --- Win screen ----------------------------------------------------------------------------

TEST_F(LevelScreensTest, WinContinueRaisesOnceAndEndsTheScreen) {
    auto* win = Show<WinScreen>(ScreenKeys::WinScreen);
    ASSERT_NE(win, nullptr);
    int continues = 0;
    subs += win->OnContinueBtnClick.Subscribe([&] { ++continues; });
    Frames(6);
    EXPECT_EQ(win->levelLabel->text, "LEVEL 7");
    // No level was set on this screen, so its text must match the hint of default level data.
    EXPECT_EQ(win->descriptionLabel->text, LevelHintFor(LevelMetaData{}).winDescription);
    Button* next = ButtonNamed(*win, "SafeRoot/Container/Panel/ContinueButton");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->gameObject().activeSelf()) << "hidden while the money panel runs";
    // The sequence after the money panel: no reward screen, then the relationship display, which
    // completes at once without its data.
    win->OnSwitchRewardScreen(false);
    EXPECT_TRUE(next->gameObject().activeSelf());
    next->Click();
    next->Click();
    // Two clicks and a direct call must together raise the event once, or a hasty double tap would
    // continue twice.
    win->Continue();
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(manager->IsScreenActive(ScreenKeys::WinScreen));
}

TEST_F(LevelScreensTest, WinOnAPetLevelMovesOnByItself) {
    auto* win = Show<WinScreen>(ScreenKeys::WinScreen);
    ASSERT_NE(win, nullptr);
    int continues = 0;
    subs += win->OnContinueBtnClick.Subscribe([&] { ++continues; });
    LevelMetaData pet;
    pet.levelType = LevelType::PetGrow;
    pet.levelTrackType = LevelTrackType::Single;
    // Set after the screen is shown but before its first frame, so the pet level is known when the
    // money panel runs.
    win->SetLevel(pet);
    Frames(1);
    EXPECT_EQ(continues, 0) << "the money panel pays first";
    // No button is clicked here. On a pet level the end of the reward step itself raises the
    // continue event and closes the screen.
    win->OnSwitchRewardScreen(false);
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(manager->IsScreenActive(ScreenKeys::WinScreen));
}

}  // namespace
