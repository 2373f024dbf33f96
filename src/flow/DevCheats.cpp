/*
 * Fills the developer panel with sections for money, levels, the running level, the world, ads and
 * progress, and carries out what their controls ask for. The constructor registers the sections
 * once; the callbacks look services up again each time they run, so a service may be registered or
 * replaced later. Typed values pass through parsers that answer with an error text, or an empty
 * string on success. Editing or resetting the progress works on one shared tree, after which the
 * services load it again. The callbacks refer to this object and to the service container, so both
 * must outlive their use.
 */
#include "flow/DevCheats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include <spdlog/spdlog.h>

#include "core/data/GameEnums.h"
#include "core/data/IStaticDataService.h"
#include "core/data/LevelsStorage.h"
#include "core/events/EventBus.h"
#include "core/factory/IGameFactory.h"
#include "core/levels/ILevelLoadService.h"
#include "core/progress/IPersistentProgressService.h"
#include "core/services/AllServices.h"
#include "flow/levels/LevelLoadService.h"
#include "meta/MoneyService.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/SdkBackends.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "runner/PlayerBase.h"
#include "runner/PlayerMovement.h"
#include "runner/level/GameSceneControl.h"
#include "runner/rival/AIChoiceHandler.h"
#include "runner/rival/OpponentBase.h"

namespace game {

namespace {

// Strips blanks and tabs at both ends and gives an empty string when nothing else is there: in "
// 12" plus a tab, first is 2 and last is 3, so two characters are kept. Other white space, such as
// a line break, stays and makes the number parsers refuse the text.
std::string TrimmedCheatText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// How far short of the road's end "skip to the finish" puts the heroine, in percent of the road.
constexpr double kSkipShortOfEnd = 0.02;
// Samples along the rival's path for its painter.
constexpr int kRivalPathSamples = 96;

}  // namespace

DevCheats::DevCheats(engine::DevPanel& panel, AllServices& services) : _panel(panel), _services(services) {
    // In a build without the panel nothing is registered, and the destructor makes the same test
    // before it touches the panel.
    if constexpr (!engine::DevPanel::Available()) return;
    RegisterMoney();
    RegisterLevels();
    RegisterRunningLevel();
    RegisterWorld();
    RegisterAds();
    RegisterProgress();
    // Two callbacks: the first walks the fields of the progress tree, the second makes the
    // services load the tree again so they do not keep working with old values.
    _panel.SetProgressSource(
        [&services](engine::FieldVisitor& v) {
            // Looked up on each call, because there may be no progress yet when the panel is set
            // up; then no field is visited.
            auto* progress = services.Single<IPersistentProgressService>();
            if (PlayerProgress* p = progress ? progress->Progress() : nullptr) p->Fields(v);
        },
        [this] { ReloadServicesFromProgress(); });
}

DevCheats::~DevCheats() {
    // The source's second callback captures this object, so it is replaced by an empty one before
    // the object goes.
    if constexpr (engine::DevPanel::Available()) _panel.SetProgressSource({});
}

// Turns the 1-based number a person types into a 0-based index: "3" with 10 levels gives 2.
// Returns an empty string on success; on an error `index` is left as it was.
std::string DevCheats::ParseLevelNumber(const std::string& text, int count, int& index) {
    const std::string t = TrimmedCheatText(text);
    int number = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), number);
    // Tested before the range, since "from 1 to 0" would tell the reader nothing.
    if (count <= 0) return "go to level: the level list is empty";
    // The parse must use up the whole text, so "3a" and "2.5" are refused instead of being read as
    // 3 and 2. A leading plus sign is refused too, as from_chars does not accept one, and a number
    // too large for int is reported through ec.
    if (t.empty() || ec != std::errc{} || end != t.data() + t.size() || number < 1 || number > count) {
        return "go to level: expected a whole number from 1 to " + std::to_string(count) + ", got '" + text + "'";
    }
    index = number - 1;
    return {};
}

// Follows the same contract as ParseLevelNumber: an empty string means success, and `money` is
// written only then. The parse does not depend on the locale, so "12.5" is read the same
// everywhere and "12,5" is refused at the comma.
std::string DevCheats::ParseMoney(const std::string& text, float& money) {
    const std::string t = TrimmedCheatText(text);
    float value = 0.f;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, hence the isfinite test; a NaN would pass
    // the comparison with 0.
    if (t.empty() || ec != std::errc{} || end != t.data() + t.size() || !std::isfinite(value) || value < 0.f) {
        return "set money: expected a number of 0 or more, got '" + text + "'";
    }
    money = value;
    return {};
}

void DevCheats::RegisterMoney() {
    // `s` is a reference to the container, so callbacks that capture it by reference stay valid
    // after this method returns. `add` is a local object and has to be captured by copy.
    AllServices& s = _services;
    auto add = [&s](float amount) {
        if (auto* money = s.Single<IMoneyService>()) money->AddWithEffect(amount);
    };
    _groups.push_back(std::move(_panel.Section("Money")
                                    .Button("+100", [add] { add(100.f); })
                                    .Button("+1000", [add] { add(1000.f); })
                                    .Input(
                                        "set money",
                                        [&s] {
                                            auto* money = s.Single<IMoneyService>();
                                            // The cast drops the fraction, so 12.75 is shown as
                                            // 12; the field is empty while there is no money
                                            // service.
                                            return money ? std::to_string(static_cast<int64_t>(money->Money())) : "";
                                        },
                                        [&s](const std::string& text) {
                                            // Written by ParseMoney only when it succeeds, so the
                                            // balance is set only after an empty error text.
                                            float value = 0.f;
                                            std::string error = ParseMoney(text, value);
                                            auto* money = s.Single<IMoneyService>();
                                            if (error.empty() && money) money->SetMoney(value);
                                            return error;
                                        })));
}

void DevCheats::RegisterLevels() {
    AllServices& s = _services;
    auto* staticData = s.Single<IStaticDataService>();
    const LevelsStorage* levels = staticData ? staticData->ForLevelsStorage() : nullptr;
    // Read once, at registration, and copied into the callback below. Static data must therefore
    // be ready when this object is constructed; with a count of 0 each entry is answered with the
    // empty-list message.
    const int count = levels ? levels->Count() : 0;
    _groups.push_back(std::move(_panel.Section("Levels")
                                    .Input(
                                        "go to level",
                                        [&s] {
                                            auto* load = s.Single<ILevelLoadService>();
                                            // Shown 1-based, to match what ParseLevelNumber
                                            // accepts.
                                            return load ? std::to_string(load->LevelIndex() + 1) : std::string{};
                                        },
                                        [&s, count](const std::string& text) {
                                            int index = 0;
                                            std::string error = ParseLevelNumber(text, count, index);
                                            if (!error.empty()) return error;
                                            auto* load = s.Single<ILevelLoadService>();
                                            auto* progress = s.Single<IPersistentProgressService>();
                                            PlayerProgress* p = progress ? progress->Progress() : nullptr;
                                            // Tested before anything is written, so a refused jump
                                            // leaves the progress as it was.
                                            if (!load || !p) return std::string("go to level: no level is loaded yet");
                                            // The tree and the load service get the same 0-based
                                            // index, so the progress names the level being
                                            // entered: typing 3 gives 2 to both.
                                            p->levelData.levelDataIndex = index;
                                            load->EnterProgressLevel(index);
                                            return std::string{};
                                        })
                                    .Dropdown<LevelType>(
                                        "go to level type",
                                        [] {
                                            GameSceneControl* scene = GameSceneControl::Instance();
                                            // Without a running level scene the list shows
                                            // Regular, as there is no level type to read.
                                            return scene ? scene->LevelMeta().levelType : LevelType::Regular;
                                        },
                                        [&s](LevelType type) {
                                            // None names no scene to go to, so choosing it does
                                            // nothing.
                                            if (type == LevelType::None) return;
                                            if (auto* load = s.Single<ILevelLoadService>()) load->GoToScene(type);
                                        })
                                    .Button("restart level", [&s] {
                                        if (auto* load = s.Single<ILevelLoadService>()) load->Restart();
                                    })));
}

void DevCheats::RegisterRunningLevel() {
    // Winning and losing are raised as events on the bus, so these two buttons need no level
    // object here; the skip works on the heroine directly and checks for her itself.
    _groups.push_back(std::move(_panel.Section("This level")
                                    .Button("skip to the finish", [this] { SkipToFinish(); })
                                    .Button("win now", [] { EventBus::TriggerWin.Raise(); })
                                    .Button("lose now", [] { EventBus::TriggerLose.Raise(); })));
}

void DevCheats::RegisterWorld() {
    // The network switch and the time scale read and write the engine's own values, so the panel
    // shows a change made elsewhere and keeps no copy that could differ. The two painters are
    // static functions that append lines to the list they are given.
    _groups.push_back(std::move(_panel.Section("World")
                                    .Toggle(
                                        "network reachable", [] { return engine::Application::internetReachable(); },
                                        [](bool on) { engine::Application::SetInternetReachable(on); })
                                    .Slider(
                                        "time scale", 0.f, 4.f, [] { return engine::Time::timeScale(); },
                                        [](float scale) { engine::Time::SetTimeScale(scale); })
                                    .Separator()
                                    .Painter("show colliders", ColliderLines)
                                    .Painter("rival's planned path", RivalPathLines)));
}

namespace {

// Changes one member of the ad back-end's behaviour script, keeping the rest.
void ChangeAdScript(const std::function<void(engine::AdQaScript&)>& change) {
    engine::AdMediation& ads = engine::SdkBackends::Main().ads;
    // A copy, because the script is handed back as a whole. Starting from the current one lets the
    // controls below be used one after another without undoing each other.
    engine::AdQaScript script = ads.Script();
    change(script);
    ads.SetScript(std::move(script));
}

// Gives a reference to the back-end's script, meant for reading one member at once. Do not hold it
// across ChangeAdScript, which sets a new script.
const engine::AdQaScript& CurrentAdScript() { return engine::SdkBackends::Main().ads.Script(); }

// How early "the viewer closes the ad" closes it, in seconds: well before any reward is earned.
constexpr double kAdClosedEarlySeconds = 1.0;

}  // namespace

void DevCheats::RegisterAds() {
    _groups.push_back(std::move(
        _panel.Section("Ads")
            .Slider(
                "fill rate", 0.f, 1.f, [] { return static_cast<float>(CurrentAdScript().fillRate); },
                [](float rate) {
                    // A fill pattern would override the rate; the slider is the developer's word.
                    ChangeAdScript([rate](engine::AdQaScript& s) {
                        s.fillRate = rate;
                        s.fillPattern.clear();
                    });
                })
            .Toggle(
                "showing fails", [] { return CurrentAdScript().displayFails; },
                [](bool on) { ChangeAdScript([on](engine::AdQaScript& s) { s.displayFails = on; }); })
            .Toggle(
                "viewer closes early (no reward)", [] { return CurrentAdScript().closeAfterSeconds >= 0.0; },
                [](bool on) {
                    // The sign carries the switch: 0 or more is the second at which the ad closes,
                    // a negative value means it is not closed early. Switching on writes 1.0 and
                    // off writes -1.0, which the getter above reads back as true and false.
                    ChangeAdScript(
                        [on](engine::AdQaScript& s) { s.closeAfterSeconds = on ? kAdClosedEarlySeconds : -1.0; });
                })
            .Toggle(
                "reward before hide", [] { return CurrentAdScript().rewardBeforeHide; },
                [](bool on) { ChangeAdScript([on](engine::AdQaScript& s) { s.rewardBeforeHide = on; }); })
            .Slider(
                "watch seconds", 0.f, 30.f, [] { return static_cast<float>(CurrentAdScript().watchSeconds); },
                [](float seconds) { ChangeAdScript([seconds](engine::AdQaScript& s) { s.watchSeconds = seconds; }); })
            .Button("close the showing ad", [] { engine::SdkBackends::Main().ads.CloseShowingAd(); })));
}

void DevCheats::RegisterProgress() {
    _groups.push_back(std::move(_panel.Section("Progress").Button("reset progress", [this] { ResetProgress(); })));
}

// Walks from the scene to the heroine's follower one link at a time; any missing link leaves the
// follower null, and the skip ends with a warning.
void DevCheats::SkipToFinish() {
    GameSceneControl* scene = GameSceneControl::Instance();
    PlayerBase* player = scene ? scene->Player() : nullptr;
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    engine::SplineFollower* follower = movement ? movement->follower() : nullptr;
    if (!follower) {
        spdlog::warn("DevCheats: skip to the finish needs a running level with the heroine on her road");
        return;
    }
    // The larger value wins, so the skip does not move her back. With a clip end of 1.0, a heroine
    // at 0.4 goes to 0.98 and one at 0.99 stays where she is.
    follower->SetPercent(std::max(follower->percent(), follower->ClipEnd() - kSkipShortOfEnd));
}

void DevCheats::ResetProgress() {
    auto* progressService = _services.Single<IPersistentProgressService>();
    auto* staticData = _services.Single<IStaticDataService>();
    auto* factory = _services.Single<IGameFactory>();
    auto* saveLoad = _services.Single<ISaveLoadService>();
    auto* load = _services.Single<ILevelLoadService>();
    PlayerProgress* progress = progressService ? progressService->Progress() : nullptr;
    // Everything needed is tested before the first change, so a missing service cannot leave the
    // progress half reset.
    if (!progress || !staticData || !factory || !saveLoad || !load) {
        spdlog::warn("DevCheats: reset progress needs the game's services and a loaded progress");
        return;
    }
    // In place: services keep pointers into the tree. Every reader then takes the fresh tree
    // before anything saves, so no service writes its old copy back over the reset.
    *progress = *NewProgress(*staticData);
    // The running level's savers would write its state (her clothes) over the reset; the level is
    // about to be replaced, and the next one registers its own.
    factory->Cleanup();
    // This walks the factory's persistent writers, so the Cleanup just before must leave that list
    // filled; otherwise the services would keep their old values and could save them.
    ReloadServicesFromProgress();
    saveLoad->SaveProgress();
    spdlog::info("DevCheats: progress reset; entering the first level");
    // The index comes from the fresh tree, which `progress` still points to because it was
    // overwritten in place.
    load->EnterProgressLevel(progress->levelData.levelDataIndex);
}

// Shared by the reset and by the panel's progress source. It returns quietly when there is no
// progress or factory yet, since there is nothing to load from or to tell.
void DevCheats::ReloadServicesFromProgress() {
    auto* progressService = _services.Single<IPersistentProgressService>();
    auto* factory = _services.Single<IGameFactory>();
    PlayerProgress* progress = progressService ? progressService->Progress() : nullptr;
    if (!progress || !factory) return;
    // Only the services: a level's readers act on what they read (the saved outfit is put on the
    // heroine), which mid-level would undo what the gates did. They read at the next level load.
    for (ISavedProgress* writer : factory->ProgressPersistentWriters()) writer->LoadProgress(*progress);
}

void DevCheats::ColliderLines(std::vector<engine::DevLine>& out) {
    // The numbers are corner indices whose bits choose the side: bit 0 for x, bit 1 for y, bit 2
    // for z. The two ends of an edge differ in exactly one bit, as 1 and 3 do in y. The first four
    // edges outline the low z face, the next four the high z face, and the last four join them.
    // Change this table together with the corner loop below.
    static constexpr int kEdges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                                          {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (engine::Collider* collider : engine::Collider::All()) {
        if (!collider || !collider->isActiveAndEnabled()) continue;
        engine::Vector3 center{0.f}, size{0.f};
        collider->LocalBox(center, size);
        const engine::Transform& t = collider->transform();
        engine::Vector3 corners[8];
        for (int i = 0; i < 8; ++i) {
            // Corner 5 is binary 101, so it lies half a size up on x, down on y and up on z from
            // the centre.
            const engine::Vector3 local =
                center + engine::Vector3((i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                                         (i & 4 ? 0.5f : -0.5f) * size.z);
            // Each corner is transformed by itself, so the drawn box turns and scales with its
            // object instead of staying aligned to the world's axes.
            corners[i] = t.TransformPoint(local);
        }
        // Green marks triggers, orange the other colliders.
        const engine::Color color =
            collider->isTrigger ? engine::Color{0.2f, 1.f, 0.3f, 1.f} : engine::Color{1.f, 0.5f, 0.1f, 1.f};
        for (const auto& edge : kEdges) out.push_back({corners[edge[0]], corners[edge[1]], color});
    }
}

// Draws the rival's path as a chain of short straight lines. Nothing is drawn until there is a
// scene, a rival, a choice handler and a path of at least two points.
void DevCheats::RivalPathLines(std::vector<engine::DevLine>& out) {
    GameSceneControl* scene = GameSceneControl::Instance();
    OpponentBase* rival = scene ? scene->Opponent() : nullptr;
    AIChoiceHandler* choices = rival ? rival->ChoiceHandler() : nullptr;
    const engine::Spline* path = choices ? choices->Spline() : nullptr;
    if (!path || path->pointCount() < 2) return;
    const engine::Color color{1.f, 0.2f, 0.8f, 1.f};
    engine::Vector3 previous = path->EvaluatePosition(0.0);
    // 96 steps give 96 joined lines. Starting at 1 skips the point already in `previous`, and
    // including the last step evaluates the path at exactly 1.0, so the drawing reaches its end.
    // The cast keeps the division from being done in integers, which would give 0 for all steps
    // but the last.
    for (int i = 1; i <= kRivalPathSamples; ++i) {
        const engine::Vector3 next = path->EvaluatePosition(static_cast<double>(i) / kRivalPathSamples);
        out.push_back({previous, next, color});
        previous = next;
    }
}

}  // namespace game
