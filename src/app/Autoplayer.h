// Autoplayer: a built-in player for headless runs, benchmarks and smoke tests. Each frame, before
// the game reads its input, it feeds the pointer as a player's finger would: it presses the
// screens' buttons where they are drawn (start, close, continue, retry), holds it down while the heroine
// runs and drags it sideways to steer her away from killing obstacles and towards money. It
// counts the levels it leaves and how each ended, and asks the game to quit after a set number.
// At each pair of gates it heads for the right one with the probability `skill` (else for the
// wrong one), so runs at a skill below 1 win some levels and lose others. On the lose screen it
// takes an offered rewarded ad (revive or second chance) once per level, and it watches ads and
// loading screens to their end like a player who touches nothing meanwhile. At a makeup mirror it
// paints the face row by row; at every other mirror it first takes the variant behind a
// rewarded ad when an ad can show. In the house it walks the heroine with the joystick to the
// fill spots it can afford, buys them and presses done.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayLevelLog.h"
#include "app/HomeWalker.h"
#include "ui/components/RewardedOffer.h"

#include "platform/math/Math.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Random.h"

namespace engine {
class Button;
class Component;
class Spline;
}  // namespace engine

namespace game {

namespace ui {
class AnimatedScreen;
}
class GameSceneControl;
class PlayerBase;

struct AutoplayTally {
    int levels = 0;  // levels left (continued or retried)
    int won = 0;
    int lost = 0;  // lost on the rating
    int died = 0;
};

class Autoplayer final : public ui::IRewardedWatcher {
public:
    // What a press means for the tally and whether the finger stays down. Step: a choice on
    // the after-win screens, which neither starts nor leaves the level.
    // TakeAd: a lose screen's revive or second-chance offer (taken at most once per level).
    // Prompt: the toolkit's consent and rate-us views, answered like a player in a hurry would
    // (continue on consent, close on rate-us); they end nothing.
    // Shop: a press in the shop or on the menu's shop button; it ends nothing.
    enum class Meaning { Guide, Start, Win, LoseDie, LoseRating, LeaveHome, TakeAd, Step, Prompt, Shop };

    // Lanes she may run in, as sideways offsets from the road's centre.
    static constexpr float Lanes[] = {-2.1f, -1.5f, 0.f, 1.5f, 2.1f};
    // How far ahead, along the road, obstacles and money are considered.
    static constexpr float LookAhead = 14.f;
    // Sideways clearance from a killing obstacle's centre.
    static constexpr float ObstacleClearance = 1.5f;

    // Frames a screen's button is looked at before it is pressed, unless set otherwise.
    static constexpr int ReadFrames = 30;
    // Frames between letting go of the last tap and quitting.
    static constexpr int QuitDelayFrames = 10;
    // Frames of one sweep of the roulette's arrow, about.
    static constexpr int RouletteSweepFrames = 120;
    // Gates closer than this along the road count as one pair to choose from.
    static constexpr float GatePairSpan = 3.f;
    // Rows the tool sweeps over a makeup part, and how close to a sweep point counts as there.
    static constexpr int PaintRows = 5;
    static constexpr float PaintReach = 0.02f;
    // How far the finger may drag from the screen's centre before it is lifted and put back.
    static constexpr float PaintDragSpan = 300.f;

    // levelLimit <= 0: play until the game is quit otherwise. `skill` in 0..1; `seed` drives its
    // choices (its own source, so autoplay leaves the game's random draws alone).
    explicit Autoplayer(int levelLimit, float skill = 0.8f, uint64_t seed = 1);
    ~Autoplayer() override;
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    // From now on (until it is destroyed) it watches the game's rewarded ads, for a run with no
    // ad network to show them.
    void WatchAds();
    // Watches the ad to its end at once and notes it.
    void Watch(const std::string& placement, std::function<void()> onComplete) override;

    // How many frames a screen is looked at before its button is pressed (at least 1), e.g. to
    // take a screenshot of a screen some seconds after it showed.
    void SetReadFrames(int frames) { _readFrames = frames < 1 ? 1 : frames; }

    // Visit the shop once, as a player saving up for a dance would: on the first menu where the
    // balance covers a locked dance for sale, it opens the shop, buys that dance (buying chooses
    // it), watches an ad for the first of Ken's outfits an ad unlocks and closes the shop before
    // starting the level.
    void VisitShop() { _shopVisit = ShopVisit::Waiting; }
    // The dance bought on the visit (its index in the dance page), or -1.
    int boughtDance() const { return _boughtDance; }
    // The win dance the heroine danced in each won level, in order ("(none)" for a win without one).
    const std::vector<std::string>& winDances() const { return _winDances; }

    // Feeds this frame's pointer events; call after the input was reset for the frame.
    void Step();

    const AutoplayTally& tally() const { return _tally; }
    // One entry per level left, in order.
    const std::vector<AutoplayLevel>& levels() const { return _levelLog.levels(); }
    // One entry per paid-out win, in order.
    const std::vector<AutoplayPayout>& payouts() const { return _payouts; }
    // Rewarded ads watched, by placement, in order.
    const std::vector<std::string>& adsWatched() const { return _adsWatched; }

private:
    enum class Kind { Kill, Coin, RightGate, WrongGate };
    struct RoadThing {
        float along;    // distance from the road's start
        float lateral;  // sideways offset from the road's centre (right positive)
        Kind kind;
        std::string name;  // the object's name (a killer's, for the death cause)
    };

    int _readFrames = ReadFrames;

    enum class ShopVisit { Off, Waiting, InShop, Done };
    // The visit's next press; false when the visit has nothing to do now.
    bool StepShopVisit(const std::vector<ui::AnimatedScreen*>& live);
    // Notes the win dance the heroine is dancing now, if any.
    void NoteWinDance();

    void PressPrompt();
    // In the house: answers an upgrade offer (taken when offers are taken), walks the heroine
    // with the on-screen joystick to the spots it can pay for, and presses done when nothing is
    // left. False when no house is being played.
    bool StepHome();
    // Moves the finger on the joystick so it reads `direction` (zero: the finger comes up).
    void DriveJoystick(const engine::Vector2& direction);
    // Whether it wants to press the after-win button of that name now: on every other win it
    // takes the rewarded offers (the roulette, the extra percent, the bonus), on the others it
    // declines them; of the full reward items it takes every other one.
    bool WantsStep(const std::string& name) const;
    // Notes the win screen's pay-out once it has been paid.
    void WatchPayout();
    // Answers the consent view and the rate-us prompt, which sit above every screen; false when
    // neither is showing.
    bool AnswerToolkitViews();
    // Looks at `button` for the read frames, then taps it; true while it is busy with it.
    bool ReadAndPress(engine::Button& button, Meaning meaning);
    // Presses the first live button it knows on the screens shown now; false when there is none.
    bool PressScreenButton();
    void Tap(const engine::Vector2& at, bool keepHeld);
    // Counts what pressing a button or prompt of that meaning ends, taps it, and arms the quit
    // when that was the last level to play.
    void Press(Meaning meaning, const engine::Vector2& at);
    // Counts what ending a level that way means and arms the quit after the last one.
    void Count(Meaning meaning);
    void Run(PlayerBase& player, engine::Spline& road);
    // At a makeup mirror: drags the tool row by row over the part's face region until it is done.
    // False when no mirror is being painted.
    bool PaintAtMirror();
    // At every other mirror: presses the makeup panel's variant behind a rewarded ad when an ad
    // can show now (true while busy with it); false once that variant is on or cannot be had.
    bool TakeAdVariant();
    void ScanRoad(GameSceneControl& scene, engine::Spline& road);
    float ChooseLane(float along, float current);
    // Whether she goes for the right gate of the pair at `along` (drawn once per pair).
    bool WantsRight(float along);
    // The killing obstacle nearest to `along`, by name; empty when the road has none.
    std::string NearestKiller(float along) const;
    void Hold(float x);
    void Release();

    int _levelLimit;
    float _skill;
    engine::RandomSource _random;
    // The after-win choices draw from their own source, so they leave the runs' draws alone.
    engine::RandomSource _offerRandom;
    // By the pair's distance along the road, rounded down; sorted by it.
    std::vector<std::pair<int, bool>> _pairChoices;
    AutoplayTally _tally;
    AutoplayLevelLog _levelLog;
    bool _held = false;
    engine::Vector2 _pointer{0.f};
    int _framesArmed = 0;
    engine::Ref<GameSceneControl> _scannedScene;  // the level whose road was scanned
    std::vector<RoadThing> _things;
    float _targetLane = 0.f;
    engine::Ref<engine::Component> _paintedMirror;  // the mirror being painted
    engine::Ref<GameSceneControl> _mirrorScene;     // the level whose mirrors are listed
    std::vector<engine::Ref<engine::Component>> _mirrors;
    bool _mirrorsListed = false;
    size_t _paintTarget = 0;  // the sweep point the tool heads for
    int _mirrorsMet = 0;
    bool _wantsAdVariant = false;  // this mirror's ad variant is still to be taken
    bool _quitAsked = false;
    bool _releaseNext = false;  // a tap's finger comes up on the next frame
    bool _quitPending = false;  // the level limit is reached: quit after this tap
    int _quitCountdown = 0;
    engine::Ref<engine::Button> _seenButton;  // the button it is about to press
    int _seenFrames = 0;
    bool _adOfferTaken = false;  // this level's lose-screen ad offer has been taken
    std::vector<ui::AnimatedScreen*> _liveScreens;
    std::vector<engine::Button*> _buttons;
    bool _watchingAds = false;
    bool _takeItem = false;
    engine::Ref<engine::Component> _fullRewardScreen;  // the last reward screen seen full
    ShopVisit _shopVisit = ShopVisit::Off;
    int _boughtDance = -1;
    int _targetDance = -1;
    bool _outfitTried = false;  // the ad for one of Ken's outfits was asked for on the visit
    std::vector<std::string> _winDances;
    std::string _levelDance;  // the win dance seen in the level being played
    bool _winOpen = false;    // a win screen is up and its level not yet counted
    int _rouletteWait = 0;    // extra frames before stopping the arrow
    int _winScreensSeen = 0;
    bool _takeOffers = false;
    engine::Ref<engine::Component> _paidPanel;  // the money panel whose pay-out was noted
    engine::Ref<engine::Component> _seenWinScreen;
    std::vector<AutoplayPayout> _payouts;
    std::vector<std::string> _adsWatched;
    HomeWalker _homeWalker;
    engine::Ref<GameSceneControl> _homeScene;  // the house being walked
    bool _onStick = false;                     // the finger is down on the joystick
    bool _inHouse = false;                     // a house visit is under way (counted when left)
    engine::Vector2 _stickCentre{0.f};
};

}  // namespace game
