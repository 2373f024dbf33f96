#include "app/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <spdlog/spdlog.h>

#include "appearance/ICustomizer.h"
#include "appearance/makeup/MakeupMirror.h"
#include "appearance/makeup/MakeupToolMove.h"
#include "core/levels/ILevelLoadService.h"
#include "core/utils/FloatToUiExtension.h"
#include "meta/MoneyService.h"
#include "meta/ShopService.h"
#include "meta/home/FillItem.h"
#include "meta/home/RoomsHolder.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/SdkBackends.h"
#include "platform/spline/Spline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "runner/EntityAnimator.h"
#include "runner/PlayerBase.h"
#include "runner/PlayerHome.h"
#include "runner/PlayerMovement.h"
#include "runner/level/GameSceneControl.h"
#include "runner/level/LevelSetup.h"
#include "runner/road/Money.h"
#include "runner/road/Obstacle.h"
#include "toolkit/consent/ConsentFlow.h"
#include "toolkit/consent/UserConsentUI.h"
#include "toolkit/loading/LoadingSCreenView1.h"
#include "toolkit/loading/LoadingScreenBase.h"
#include "toolkit/rateus/RateUsView.h"
#include "ui/TapPrompt.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/screens/InGameScreen.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/MakeupOptionBtn.h"
#include "ui/screens/MakeupUI.h"
#include "ui/screens/RewardScreen.h"
#include "ui/screens/WinScreen.h"
#include "ui/screens/home/HomeBuildScreen.h"
#include "ui/screens/home/HomeItemUpgradeScreen.h"
#include "ui/screens/shop/ShopItemUI.h"
#include "ui/screens/shop/ShopMenuScreen.h"

namespace game {

namespace {

// Pixels of drag per unit of the steering axis (the input reads 0.1 axis per pixel).
constexpr float kPixelsPerAxis = 10.f;
// Axis per unit of sideways error: full steering a little over a lane away.
constexpr float kSteerGain = 0.9f;

engine::Vector2 ScreenCentre() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.4f};
}

}  // namespace

Autoplayer::Autoplayer(int levelLimit, float skill, uint64_t seed)
    : _levelLimit(levelLimit), _skill(skill), _random(seed), _offerRandom(seed ^ 0x9E3779B97F4A7C15ull) {}

Autoplayer::~Autoplayer() {
    if (_watchingAds) ui::RewardedOffer::SetWatcher(nullptr);
}

void Autoplayer::WatchAds() {
    _watchingAds = true;
    ui::RewardedOffer::SetWatcher(this);
}

void Autoplayer::Watch(const std::string& placement, std::function<void()> onComplete) {
    _adsWatched.push_back(placement);
    spdlog::info("autoplay: watched the rewarded ad '{}'", placement);
    if (onComplete) onComplete();
}

bool Autoplayer::WantsStep(const std::string& name) const {
    // An offer is taken only when its ad can be shown now: a player does not keep pressing a
    // button that does nothing, she takes the other way on.
    using ui::RewardedOffer;
    const auto offer = [this](const char* placement) { return _takeOffers && RewardedOffer::CanShow(placement); };
    const bool item = _takeItem && RewardedOffer::CanShow(RewardedOffer::RewardItemGot);
    // The collect button is set live when the panel opens: an ad that loads later leaves it
    // dead, and she declines.
    bool collectLive = false;
    for (const engine::Button* button : _buttons) {
        if (button->gameObject().name() == std::string("RouletteCollectButton")) collectLive = button->interactable;
    }
    if (name == "RouletteCollectButton") return offer(RewardedOffer::RouletteBonus);
    if (name == "RouletteDeclineButton") return !offer(RewardedOffer::RouletteBonus) || !collectLive;
    if (name == "RewardAddButton") return offer(RewardedOffer::RewardPercentsAdd);
    if (name == "DialogBonusButton") return offer(RewardedOffer::RelationshipStatusAdd);
    if (name == "RewardGetButton") return item;
    if (name == "RewardNoThanksButton") return !item;
    return true;
}

void Autoplayer::WatchPayout() {
    ui::UiScreenManager* screens = ui::UiScreenManager::Instance();
    if (!screens) return;
    for (ui::AnimatedScreen* screen : _liveScreens) {
        if (auto* reward = dynamic_cast<ui::RewardScreen*>(screen);
            reward && reward->currentMaxFill() && _fullRewardScreen.Get() != reward) {
            // A full item: every other one is taken (which sends her to the house next).
            _fullRewardScreen = engine::Ref<engine::Component>(reward);
            _takeItem = !_takeItem;
        }
        auto* win = dynamic_cast<ui::WinScreen*>(screen);
        if (!win) continue;
        if (_seenWinScreen.Get() != win) {
            // A new win: every other one takes the offers.
            _seenWinScreen = engine::Ref<engine::Component>(win);
            _takeOffers = (++_winScreensSeen % 2) == 0;
            _winOpen = true;
            _levelLog.NoteRating();
            // A player stops the arrow wherever it happens to be: up to two sweeps later.
            _rouletteWait = _offerRandom.Range(0, 2 * RouletteSweepFrames);
        }
        ui::WinMoneyPanel* panel = win->moneyPanel.Get();
        if (!panel || !panel->paidOut() || _paidPanel.Get() == panel) continue;
        _paidPanel = engine::Ref<engine::Component>(panel);
        AutoplayPayout payout;
        if (const auto* levels = AllServices::Container().Single<ILevelLoadService>())
            payout.loopIndex = levels->LevelLoopIndex();
        payout.paid = panel->reward();
        payout.reward = ui::CurrentLevelMeta().levelReward;
        payout.multiplier =
            payout.reward > 0.f ? std::max(1, static_cast<int>(std::lround(payout.paid / payout.reward))) : 1;
        if (const auto* money = AllServices::Container().Single<IMoneyService>()) payout.balance = money->Money();
        spdlog::info("{}", payout.ToLine());
        _payouts.push_back(payout);
    }
}

void Autoplayer::Step() {
    if (_quitAsked) return;
    NoteWinDance();
    if (_quitCountdown > 0) {
        // The last tap has been let go; give the game a moment to act on it (the next level is
        // chosen and saved) before quitting.
        if (--_quitCountdown == 0) {
            _quitAsked = true;
            engine::Application::RequestQuit();
        }
        return;
    }
    if (_releaseNext) {
        _releaseNext = false;
        Release();
        if (_quitPending) _quitCountdown = QuitDelayFrames;
        return;
    }
    if (_winOpen && !_seenWinScreen.Get()) {
        // The win screen moved on by itself (a level other than a regular one): a win all the same.
        _winOpen = false;
        Count(Meaning::Win);
        if (_quitPending) {
            _quitCountdown = QuitDelayFrames;
            return;
        }
    }
    if (AnswerToolkitViews()) return;
    // The gift page after a return-to-app ad: collect the coins.
    if (LoadingSCreenView1* gift = LoadingSCreenView1::WaitingGift()) {
        gift->CollectGift();
        return;
    }
    // A full-screen ad or a loading screen covers the game: watch it, touching nothing.
    if (engine::SdkBackends::Main().ads.IsShowingAd() || LoadingScreenBase::AnyOpen()) {
        if (_held) Release();
        return;
    }
    if (StepHome()) return;
    if (PressScreenButton()) return;
    game::TapPrompt* prompt = game::TapPrompt::Instance();
    if (prompt && prompt->Showing()) {
        if (prompt->Armed()) {
            PressPrompt();
        } else if (_held) {
            Release();
        }
        return;
    }
    if (PaintAtMirror()) return;
    GameSceneControl* scene = GameSceneControl::Instance();
    PlayerBase* player = scene ? scene->Player() : nullptr;
    LevelSetup* level = scene ? scene->CurrentLevel() : nullptr;
    engine::Spline* road = level ? level->levelSpline.Get() : nullptr;
    if (!player || !road || !player->gameObject().activeInHierarchy()) {
        if (_held) Release();
        return;
    }
    if (_scannedScene.Get() != scene) {
        ScanRoad(*scene, *road);
        _scannedScene = scene;
    }
    Run(*player, *road);
}

void Autoplayer::PressPrompt() {
    if (_held) {
        Release();  // a tap is a fresh press
        return;
    }
    Press(Meaning::LeaveHome, ScreenCentre());  // the house's banner is its only prompt
}

void Autoplayer::Press(Meaning meaning, const engine::Vector2& at) {
    if (meaning == Meaning::Win) _winOpen = false;
    Count(meaning);
    // The start press is also the run's first stride: the finger stays down.
    Tap(at, /*keepHeld=*/meaning == Meaning::Start);
}

void Autoplayer::Count(Meaning meaning) {
    switch (meaning) {
        case Meaning::Start:
            _levelLog.Begin();
            _adOfferTaken = false;
            break;
        case Meaning::TakeAd:
            _adOfferTaken = true;
            spdlog::info("Autoplayer: takes the offered rewarded ad");
            break;
        case Meaning::Win:
            _winDances.push_back(_levelDance.empty() ? std::string("(none)") : _levelDance);
            _levelDance.clear();
            ++_tally.won;
            ++_tally.levels;
            _levelLog.End("won");
            break;
        case Meaning::LoseRating:
            ++_tally.lost;
            ++_tally.levels;
            _levelLog.End("lost");
            break;
        case Meaning::LoseDie:
            ++_tally.died;
            ++_tally.levels;
            _levelLog.End("died");
            break;
        case Meaning::LeaveHome:
            ++_tally.levels;
            _levelLog.End("home");
            break;
        default: break;
    }
    const bool leavesLevel = meaning != Meaning::Start && meaning != Meaning::Guide && meaning != Meaning::Step &&
                             meaning != Meaning::TakeAd && meaning != Meaning::Prompt && meaning != Meaning::Shop;
    if (leavesLevel && _levelLimit > 0 && _tally.levels >= _levelLimit) _quitPending = true;
}

namespace {

// The buttons it knows, by object name, and what pressing each one means for the tally.
struct KnownButton {
    const char* name;
    Autoplayer::Meaning meaning;
};
constexpr KnownButton kButtons[] = {
    {"CloseButton", Autoplayer::Meaning::Guide},
    {"StartButton", Autoplayer::Meaning::Start},
    {"ContinueButton", Autoplayer::Meaning::Win},
    {"ReviveButton", Autoplayer::Meaning::TakeAd},
    {"GetChanceButton", Autoplayer::Meaning::TakeAd},
    {"RetryButton", Autoplayer::Meaning::LoseDie},
    {"DoneButton", Autoplayer::Meaning::LeaveHome},
    // The after-win sequence: each offer is either taken or declined (WantsStep).
    {"RouletteCollectButton", Autoplayer::Meaning::Step},
    {"RouletteDeclineButton", Autoplayer::Meaning::Step},
    {"RewardAddButton", Autoplayer::Meaning::Step},
    {"RewardContinueButton", Autoplayer::Meaning::Step},
    {"RewardGetButton", Autoplayer::Meaning::Step},
    {"RewardNoThanksButton", Autoplayer::Meaning::Step},
    {"DialogBonusButton", Autoplayer::Meaning::Step},
    {"DialogContinueButton", Autoplayer::Meaning::Step},
    {"HeartContinueButton", Autoplayer::Meaning::Step},
};

}  // namespace

bool Autoplayer::AnswerToolkitViews() {
    if (ConsentFlow* consent = ConsentFlow::Current()) {
        if (UserConsentUI* view = consent->view()) {
            if (engine::Button* accept = view->_continue.Get()) return ReadAndPress(*accept, Meaning::Prompt);
            view->Continue();
            return true;
        }
    }
    for (RateUsView* view : RateUsView::Showing()) {
        if (view->IsClosing()) continue;
        if (!view->IsOpen()) return true;  // wait for it to scale in, as a player would
        if (engine::Button* close = view->closeButton()) return ReadAndPress(*close, Meaning::Prompt);
    }
    return false;
}

bool Autoplayer::ReadAndPress(engine::Button& button, Meaning meaning) {
    auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    if (!rect || !button.IsInteractable()) return true;
    // A player reads a screen for a moment before pressing its button.
    if (_seenButton.Get() != &button) {
        _seenButton = &button;
        _seenFrames = 0;
    }
    if (++_seenFrames < _readFrames) return true;
    if (_held) {
        Release();  // a press is a fresh touch
        return true;
    }
    const engine::UiRect r = rect->screenRect();
    // Screen rects count y from the top; the pointer counts it from the bottom.
    const engine::Vector2 at{r.x + r.width * 0.5f,
                             static_cast<float>(engine::Screen::height()) - (r.y + r.height * 0.5f)};
    Press(meaning, at);
    return true;
}

bool Autoplayer::PressScreenButton() {
    ui::UiScreenManager* screens = ui::UiScreenManager::Instance();
    if (!screens) return false;
    // Kept lists: looking every frame must not allocate.
    std::vector<ui::AnimatedScreen*>& live = _liveScreens;
    screens->ActiveScreens(live);
    if (live.empty()) return false;
    // Touches are ignored while a screen animates: wait (and keep running) like a player would.
    if (ui::UiEventSystem::IsBlocked()) return false;
    WatchPayout();
    if (_shopVisit != ShopVisit::Off && _shopVisit != ShopVisit::Done && StepShopVisit(live)) return true;
    for (const KnownButton& known : kButtons) {
        if (known.meaning == Meaning::TakeAd && _adOfferTaken) continue;
        for (auto it = live.rbegin(); it != live.rend(); ++it) {
            _buttons.clear();
            (*it)->gameObject().GetComponentsInChildren(_buttons);
            for (engine::Button* button : _buttons) {
                if (button->gameObject().name() != known.name || !button->interactable) continue;
                if (known.meaning == Meaning::TakeAd && !button->gameObject().activeInHierarchy()) continue;
                if (known.meaning == Meaning::Step && !WantsStep(button->gameObject().name())) continue;
                auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
                if (!rect) continue;
                // A player reads a screen for a moment before pressing its button.
                if (_seenButton.Get() != button) {
                    _seenButton = button;
                    _seenFrames = 0;
                }
                const bool roulette = button->gameObject().name() == std::string("RouletteCollectButton");
                if (++_seenFrames < _readFrames + (roulette ? _rouletteWait : 0)) return true;
                if (_held) {
                    Release();  // a press is a fresh touch
                    return true;
                }
                const engine::UiRect r = rect->screenRect();
                // Screen rects count y from the top; the pointer counts it from the bottom.
                const engine::Vector2 at{r.x + r.width * 0.5f,
                                         static_cast<float>(engine::Screen::height()) - (r.y + r.height * 0.5f)};
                Meaning meaning = known.meaning;
                if (meaning == Meaning::LoseDie) {
                    GameSceneControl* scene = GameSceneControl::Instance();
                    PlayerBase* player = scene ? scene->Player() : nullptr;
                    if (player && !player->Dead()) meaning = Meaning::LoseRating;
                }
                Press(meaning, at);
                return true;
            }
        }
    }
    return false;
}

namespace {
engine::Button* AutoplayShopButton(ui::AnimatedScreen& screen, const char* name,
                                   std::vector<engine::Button*>& buttons) {
    buttons.clear();
    screen.gameObject().GetComponentsInChildren(buttons);
    for (engine::Button* button : buttons) {
        if (button->gameObject().name() == name && button->gameObject().activeInHierarchy()) return button;
    }
    return nullptr;
}
}  // namespace

bool Autoplayer::StepShopVisit(const std::vector<ui::AnimatedScreen*>& live) {
    auto* shop = AllServices::Container().Single<IShopService>();
    auto* money = AllServices::Container().Single<IMoneyService>();
    if (!shop || !money) return false;
    ui::ShopMenuScreen* shopScreen = nullptr;
    ui::MainMenuScreen* menu = nullptr;
    for (ui::AnimatedScreen* screen : live) {
        if (auto* s = dynamic_cast<ui::ShopMenuScreen*>(screen)) shopScreen = s;
        if (auto* m = dynamic_cast<ui::MainMenuScreen*>(screen)) menu = m;
    }
    if (!shopScreen) {
        if (_shopVisit == ShopVisit::InShop) {
            _shopVisit = ShopVisit::Done;
            return false;
        }
        if (!menu) return false;
        // The first locked dance for sale the balance covers.
        _targetDance = -1;
        const std::vector<ShopItemConfig*> dances = shop->GetItemsByCategory(ShopCategory::DanceAnimation);
        for (size_t i = 0; i < dances.size(); ++i) {
            const ShopItemConfig& item = *dances[i];
            if (!item.Unlocked() && item.buyState() == BuyState::Buy && money->EnoughMoney(item.data.price)) {
                _targetDance = static_cast<int>(i);
                break;
            }
        }
        if (_targetDance < 0) return false;
        engine::Button* open = AutoplayShopButton(*menu, "ShopButton", _buttons);
        return open && ReadAndPress(*open, Meaning::Shop);
    }
    if (_shopVisit != ShopVisit::InShop) spdlog::info("autoplay: in the shop at frame {}", engine::Time::frameCount());
    _shopVisit = ShopVisit::InShop;
    const ui::ShopPageUI* page = shopScreen->currentPage();
    if (!page) return false;
    ShopItemConfig* target = shop->GetItem(ShopCategory::DanceAnimation, _targetDance);
    if (page->category == ShopCategory::DanceAnimation && target && !target->Unlocked()) {
        ui::ShopItemUI* cell = page->items.size() > static_cast<size_t>(_targetDance)
                                   ? page->items[static_cast<size_t>(_targetDance)].Get()
                                   : nullptr;
        engine::Button* press = cell ? cell->button.Get() : nullptr;
        if (!press) return false;
        return ReadAndPress(*press, Meaning::Shop);
    }
    if (target && target->Unlocked() && _boughtDance < 0) {
        _boughtDance = _targetDance;
        std::printf("autoplay shop: bought dance %d, chosen %d, balance %s\n", _boughtDance,
                    shop->GetSelectedIndex(ShopCategory::DanceAnimation), ToUiFormat(money->Money()).c_str());
    }
    if (page->category == ShopCategory::Ken && !_outfitTried) {
        // On Ken's page it watches an ad for the first outfit an ad unlocks (it watches every ad to
        // its end, so the outfit is unlocked and the next look finds none left).
        const std::vector<ShopItemConfig*> outfits = shop->GetItemsByCategory(ShopCategory::Ken);
        for (size_t i = 0; i < outfits.size() && i < page->items.size(); ++i) {
            if (outfits[i]->Unlocked() || outfits[i]->buyState() != BuyState::Reward) continue;
            ui::ShopItemUI* cell = page->items[i].Get();
            engine::Button* press = cell ? cell->button.Get() : nullptr;
            if (!press || !press->IsInteractable()) break;
            return ReadAndPress(*press, Meaning::Shop);
        }
        _outfitTried = true;
    }
    const char* next = page->category == ShopCategory::DanceAnimation ? "KenTab" : "ShopCloseButton";
    engine::Button* press = AutoplayShopButton(*shopScreen, next, _buttons);
    return press && ReadAndPress(*press, Meaning::Shop);
}

void Autoplayer::NoteWinDance() {
    GameSceneControl* scene = GameSceneControl::Instance();
    PlayerBase* player = scene ? scene->Player() : nullptr;
    EntityAnimator* dancer = player ? player->animator.Get() : nullptr;
    auto* animator = dancer ? dancer->gameObject().GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    const std::string& state = animator->currentStateName();
    if (state.rfind("WinDance", 0) == 0 && state != _levelDance) {
        _levelDance = state;
        spdlog::info("autoplay: the heroine dances {} from frame {}", state, engine::Time::frameCount());
    }
}

void Autoplayer::Tap(const engine::Vector2& at, bool keepHeld) {
    _pointer = at;
    engine::Input::FeedPointerMove(at.x, at.y);
    engine::Input::FeedPointerDown(at.x, at.y);
    _held = true;
    _releaseNext = !keepHeld;
}

void Autoplayer::ScanRoad(GameSceneControl& scene, engine::Spline& road) {
    (void)scene;
    _things.clear();
    const float length = road.CalculateLength();
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || length <= 0.f) return;
    auto add = [&](const engine::Vector3& p, Kind kind, std::string name = {}) {
        const engine::SplineSample s = road.Project(p);
        _things.push_back(
            {static_cast<float>(s.percent) * length, glm::dot(p - s.position, s.right), kind, std::move(name)});
    };
    for (Obstacle* o : world->FindObjectsOfType<Obstacle>()) {
        if (o->obstacleType == ObstacleType::Kill) add(o->transform().position(), Kind::Kill, o->gameObject().name());
    }
    for (Money* m : world->FindObjectsOfType<Money>()) add(m->transform().position(), Kind::Coin);
    // The gates on her road (the rival's lie 6 to the side and never come into her lanes).
    for (engine::Component* c : world->FindObjectsOfType<engine::Component>()) {
        const auto* gate = dynamic_cast<const ICustomizer*>(c);
        if (!gate) continue;
        add(c->transform().position(), gate->Right() ? Kind::RightGate : Kind::WrongGate);
    }
    _pairChoices.clear();
    // At most one pair per gate: room for every choice before the run, none made during it.
    _pairChoices.reserve(_things.size());
    _targetLane = 0.f;
}

std::string Autoplayer::NearestKiller(float along) const {
    const RoadThing* nearest = nullptr;
    for (const RoadThing& t : _things) {
        if (t.kind != Kind::Kill) continue;
        if (!nearest || std::fabs(t.along - along) < std::fabs(nearest->along - along)) nearest = &t;
    }
    return nearest ? nearest->name : std::string();
}

bool Autoplayer::WantsRight(float along) {
    const int key = static_cast<int>(along / GatePairSpan);
    auto it = std::lower_bound(_pairChoices.begin(), _pairChoices.end(), key,
                               [](const std::pair<int, bool>& choice, int k) { return choice.first < k; });
    if (it == _pairChoices.end() || it->first != key) it = _pairChoices.insert(it, {key, _random.Value() < _skill});
    return it->second;
}

float Autoplayer::ChooseLane(float along, float current) {
    float best = _targetLane;
    float bestScore = -1e9f;
    for (float lane : Lanes) {
        bool blocked = false;
        float score = -0.15f * std::fabs(lane - current);
        for (const RoadThing& t : _things) {
            const float ahead = t.along - along;
            if (ahead < -1.f || ahead > LookAhead) continue;
            const float near = std::fabs(t.lateral - lane);
            switch (t.kind) {
                case Kind::Kill:
                    if (near < ObstacleClearance) blocked = true;
                    break;
                case Kind::Coin:
                    if (near < 0.8f) score += 1.f - ahead / (2.f * LookAhead);
                    break;
                case Kind::RightGate:
                case Kind::WrongGate:
                    // A gate decides the look: it outweighs any coins, and the one not wanted is
                    // steered around (a lone wrong gate such as the scissors, too).
                    if (near < 0.9f && ahead >= 0.f) {
                        score += (t.kind == Kind::RightGate) == WantsRight(t.along) ? 5.f : -5.f;
                    }
                    break;
            }
        }
        if (blocked) continue;
        if (lane == _targetLane) score += 0.3f;  // keep to a choice instead of dithering
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return best;
}

void Autoplayer::Run(PlayerBase& player, engine::Spline& road) {
    PlayerMovement* movement = player.Movement();
    if (!movement) return;
    engine::Transform* body = movement->target.Get();
    const float x = body ? body->localPosition().x : 0.f;
    const engine::SplineSample s = road.Project(player.transform().position());
    const float along = static_cast<float>(s.percent) * road.CalculateLength();
    _levelLog.Tick(player, player.Dead() ? NearestKiller(along) : std::string());
    _targetLane = ChooseLane(along, x);
    const float axis = std::clamp((_targetLane - x) * kSteerGain, -1.f, 1.f);
    Hold(_pointer.x + axis * kPixelsPerAxis);
}

bool Autoplayer::PaintAtMirror() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return false;
    // The level's mirrors are looked up once per level, so running frames allocate nothing.
    GameSceneControl* scene = GameSceneControl::Instance();
    if (_mirrorScene.Get() != scene || !_mirrorsListed) {
        _mirrors.clear();
        for (MakeupMirror* m : world->FindObjectsOfType<MakeupMirror>()) _mirrors.emplace_back(m);
        _mirrorScene = scene;
        _mirrorsListed = true;
    }
    MakeupMirror* mirror = nullptr;
    for (const engine::Ref<engine::Component>& ref : _mirrors) {
        auto* m = static_cast<MakeupMirror*>(ref.Get());
        if (m && m->state() == MakeupMirror::State::Painting) {
            mirror = m;
            break;
        }
    }
    if (!mirror) {
        _paintedMirror = nullptr;
        return false;
    }
    MakeupToolMove* tool = mirror->toolMove.Get();
    if (!tool) return false;
    if (_paintedMirror.Get() != mirror) {
        _paintedMirror = mirror;
        _paintTarget = 0;
        // Every other mirror it would rather have the variant behind the ad.
        _wantsAdVariant = (++_mirrorsMet % 2) == 1;
    }
    if (_wantsAdVariant && TakeAdVariant()) return true;
    // Row by row over the part's face region, left to right then back, top row first; each
    // point is where the tool has to be for the brush to land there.
    engine::Vector2 uvMin, uvMax;
    mirror->CurrentRegion(uvMin, uvMax);
    const size_t count = static_cast<size_t>(PaintRows) * 2;
    const size_t row = (_paintTarget % count) / 2;
    const bool rightEnd = ((_paintTarget % count) % 2 == 1) != (row % 2 == 1);
    const float rowHeight = (uvMax.y - uvMin.y) / static_cast<float>(PaintRows);
    const float v = uvMax.y - rowHeight * (static_cast<float>(row) + 0.5f);
    const float inset = (uvMax.x - uvMin.x) * 0.05f;
    engine::Vector3 goal;
    if (!mirror->ToolPositionFor({rightEnd ? uvMax.x - inset : uvMin.x + inset, v}, goal)) return false;
    // The tool stops at its limits; a point past them is reached where the tool stops.
    const engine::Vector2 hl = tool->horizontalLimits, vl = tool->verticalLimits;
    goal.x = std::clamp(goal.x, std::min(hl.x, hl.y), std::max(hl.x, hl.y));
    goal.y = std::clamp(goal.y, std::min(vl.x, vl.y), std::max(vl.x, vl.y));
    const engine::Vector3 at = tool->transform().localPosition();
    const engine::Vector2 gap = engine::Vector2(goal.x, goal.y) - engine::Vector2(at.x, at.y);
    if (glm::length(gap) < PaintReach) ++_paintTarget;

    if (!_held) {
        Hold(0.f);  // the finger goes down at the screen's centre
        return true;
    }
    const engine::Vector2 centre = ScreenCentre();
    if (glm::length(_pointer - centre) > PaintDragSpan) {
        Release();  // lifted, to be put down at the centre again next frame
        return true;
    }
    // A drag of kPaintPixels a frame moves the tool at full speed; nearer the point, slower.
    constexpr float kPaintGain = 8.f;
    constexpr float kPaintPixels = 10.f;
    const engine::Vector2 axis(std::clamp(gap.x * kPaintGain, -1.f, 1.f), std::clamp(gap.y * kPaintGain, -1.f, 1.f));
    _pointer += axis * kPaintPixels;
    engine::Input::FeedPointerMove(_pointer.x, _pointer.y);
    return true;
}

bool Autoplayer::TakeAdVariant() {
    // The makeup panel over the in-game screen, and its variant behind a rewarded ad.
    ui::MakeupUI* panel = nullptr;
    if (ui::UiScreenManager* screens = ui::UiScreenManager::Instance()) {
        screens->ActiveScreens(_liveScreens);
        for (ui::AnimatedScreen* screen : _liveScreens) {
            if (auto* inGame = dynamic_cast<ui::InGameScreen*>(screen); inGame && inGame->makeupUI()) {
                panel = inGame->makeupUI();
                break;
            }
        }
    }
    if (!panel) return false;  // no panel yet (or none at all): paint with what is on
    for (size_t i = 0; i < panel->options.size(); ++i) {
        ui::MakeupOptionBtn* option = panel->options[i].Get();
        if (!option || option->State() != BuyState::Reward) continue;
        engine::Button* button = option->button.Get();
        // Taken only when its ad can show now, as the after-win offers are; once it is on, the
        // painting goes on.
        if (static_cast<int>(i) == panel->SelectedIndex() || !button || !button->IsInteractable() ||
            !ui::RewardedOffer::CanShow(ui::MakeupUI::RewardPlacement)) {
            break;
        }
        return ReadAndPress(*button, Meaning::Step);
    }
    _wantsAdVariant = false;
    return false;
}

bool Autoplayer::StepHome() {
    GameSceneControl* scene = GameSceneControl::Instance();
    if (!scene || !scene->IsHomeScene()) {
        _homeScene = nullptr;
        _onStick = false;
        if (!_inHouse) return false;
        // The visit counts once the house is really left: a press on done that an upgrade offer
        // swallowed (it opened under the finger) leaves nothing.
        _inHouse = false;
        Count(Meaning::LeaveHome);
        if (_quitPending) _quitCountdown = QuitDelayFrames;
        return true;
    }
    if (_homeScene.Get() != scene) {
        _homeScene = scene;
        _inHouse = true;
        _homeWalker.Reset();
        spdlog::info("autoplay: walks into the house at frame {}", engine::Time::frameCount());
        _levelLog.Begin();  // what the visit spends and earns is the house's line
        _onStick = false;
    }
    ui::UiScreenManager* screens = ui::UiScreenManager::Instance();
    if (!screens) return false;
    screens->ActiveScreens(_liveScreens);
    if (ui::UiEventSystem::IsBlocked()) return true;  // a screen animates: wait, as a player would
    ui::HomeBuildScreen* homeScreen = nullptr;
    for (ui::AnimatedScreen* screen : _liveScreens) {
        if (auto* offer = dynamic_cast<ui::HomeItemUpgradeScreen*>(screen)) {
            DriveJoystick(engine::Vector2(0.f));
            if (_onStick) return true;
            const bool take = _takeOffers && ui::RewardedOffer::CanShow(ui::HomeItemUpgradeScreen::UpgradePlacement);
            engine::Button* button = take ? offer->upgradeBtn.Get() : offer->denyBtn.Get();
            if (_seenButton.Get() != button) {
                spdlog::info("autoplay: {} the upgrade at frame {}", take ? "takes" : "declines",
                             engine::Time::frameCount());
            }
            if (!button || !button->IsInteractable()) button = offer->denyBtn.Get();
            if (button) return ReadAndPress(*button, Meaning::Step);
            return true;
        }
        if (auto* home = dynamic_cast<ui::HomeBuildScreen*>(screen)) homeScreen = home;
    }
    if (!homeScreen) return false;
    engine::World* world = engine::World::CurrentOrNull();
    auto* house = world ? world->FindObjectOfType<homebuild::RoomsHolder>() : nullptr;
    auto* heroine = world ? world->FindObjectOfType<PlayerHome>() : nullptr;
    auto* money = AllServices::Container().Single<IMoneyService>();
    HomeWalker::Decision decision;
    decision.done = true;
    if (house && heroine) {
        decision = _homeWalker.Next(*house, heroine->transform().position(), money ? money->Money() : 0.f,
                                    ui::RewardedOffer::CanShow(homebuild::FillItem::RewardPlacement));
    }
    if (decision.done) {
        DriveJoystick(engine::Vector2(0.f));
        if (_onStick) return true;
        if (engine::Button* done = homeScreen->doneBtn.Get()) {
            if (_seenButton.Get() != done) {
                spdlog::info("autoplay: heads for done after {} spots at frame {}", _homeWalker.spotsCompleted(),
                             engine::Time::frameCount());
            }
            return ReadAndPress(*done, Meaning::Step);
        }
        return true;
    }
    DriveJoystick(decision.direction);
    return true;
}

void Autoplayer::DriveJoystick(const engine::Vector2& direction) {
    const bool walk = glm::dot(direction, direction) > 1e-6f;
    if (!walk) {
        if (_onStick) {
            Release();
            _onStick = false;
        }
        return;
    }
    engine::Joystick* stick = engine::Joystick::Current();
    engine::GameObject* base = stick ? stick->base.Get() : nullptr;
    auto* rect = base ? base->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    if (!_onStick) {
        if (_held) {
            Release();  // a fresh touch
            return;
        }
        const engine::UiRect r = rect->screenRect();
        // Screen rects count y from the top; the pointer counts it from the bottom.
        _stickCentre = {r.x + r.width * 0.5f, static_cast<float>(engine::Screen::height()) - (r.y + r.height * 0.5f)};
        Tap(_stickCentre, /*keepHeld=*/true);
        _onStick = true;
        return;
    }
    // Full deflection: the handle's range in pixels, with a little to spare.
    const engine::UiRect r = rect->screenRect();
    const float reach = std::max(r.width, r.height) * 0.6f;
    _pointer = _stickCentre + direction * reach;
    engine::Input::FeedPointerMove(_pointer.x, _pointer.y);
}

void Autoplayer::Hold(float x) {
    if (!_held) {
        _pointer = ScreenCentre();
        engine::Input::FeedPointerDown(_pointer.x, _pointer.y);
        _held = true;
        return;
    }
    _pointer.x = x;
    engine::Input::FeedPointerMove(_pointer.x, _pointer.y);
}

void Autoplayer::Release() {
    engine::Input::FeedPointerUp(_pointer.x, _pointer.y);
    _held = false;
}

}  // namespace game
