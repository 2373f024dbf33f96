// The finish rating display's timeline: one sequence on real time holding the opening waits and,
// per criterion, the card reset, the fade-scale, the hold with the rise joined to it, and the
// running totals once the cards reach the names.
#include "appearance/rating/RatingUI.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "core/sound/SoundsService.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr RatingColumn kColumns[] = {RatingColumn::Player, RatingColumn::Opponent};

}  // namespace

RatingUI::RatingUI(IRatingView* view, ISoundsService* sounds) : _view(view), _sounds(sounds) {}

// The callbacks in the sequence capture this object, so it is killed before the members they use
// are gone.
RatingUI::~RatingUI() { Stop(); }

// A total that is NaN or infinite shows as 0%, since casting it to an integer would be undefined.
// 62.5 gives "62%" and 63.5 gives "64%".
std::string RatingUI::FormatPercent(float total) {
    const float shown = std::isfinite(total) ? RatingSystem::RoundHalfEven(total) : 0.f;
    return std::to_string(static_cast<long long>(shown)) + "%";
}

void RatingUI::Prepare(const std::string& opponentLabel) {
    if (!_view) return;
    _view->SetLabel(RatingColumn::Player, PlayerLabel);
    _view->SetLabel(RatingColumn::Opponent, opponentLabel);
    for (RatingColumn column : kColumns) {
        _view->SetResultText(column, FormatPercent(0.f));
        _view->SetCardVisible(column, false);
    }
    _view->SetHolderVisible(false);
}

void RatingUI::DisplayRating(const IRatingSystem& ratingSystem) {
    DisplayRating(ratingSystem.Criterias(), ratingSystem.PlayerRating(), ratingSystem.OpponentRating());
}

void RatingUI::DisplayRating(const std::vector<std::string>& criteria, const EntityRating& player,
                             const EntityRating& opponent) {
    // Must come before the steps are cleared: the old sequence's callbacks index into them.
    Stop();
    _steps.clear();
    _steps.reserve(criteria.size());
    bool missing = false;
    for (const std::string& name : criteria) {
        // Both halves start unmet with a rating of 0 and stay so when the lookup below finds
        // nothing.
        Step step{name, {}, {}};
        const auto p = player.criterias.find(name);
        const auto o = opponent.criterias.find(name);
        if (p != player.criterias.end()) step.player = p->second;
        if (o != opponent.criterias.end()) step.opponent = o->second;
        missing = missing || p == player.criterias.end() || o == opponent.criterias.end();
        _steps.push_back(std::move(step));
    }
    if (missing) spdlog::warn("RatingUI: some criteria were not rated for both runners; they show as unmet");
    _playerTotal = 0.f;
    _opponentTotal = 0.f;

    _timeline = engine::Tweens::Sequence();
    _timeline.AppendInterval(StartDelay);
    _timeline.AppendCallback([this] {
        if (_view) _view->SetHolderVisible(true);
        // Raised without a view too, then with the zero vector.
        OnDisplayRating.Raise(_view ? _view->MarkerPosition() : engine::Vector3(0.f));
    });
    _timeline.AppendInterval(ShowDelay);
    // Criterion i starts 1.5 + 0.6 * i seconds in. The first card shows at 1.5, is fully in at
    // 1.75, reaches the name at 2.0, when its shares are added, and holds until 2.1, when the
    // second begins.
    for (size_t i = 0; i < _steps.size(); ++i) {
        _timeline.AppendCallback([this, i] { ShowCards(i); });
        _timeline.Append(
            engine::Tweens::To([] { return 0.f; }, [this](float t) { AppearCards(t); }, 1.f, AppearDuration));
        _timeline.AppendInterval(HoldDuration);
        // Joined to the hold, not appended after it: the criterion stays AppearDuration + HoldDuration long.
        _timeline.Join(engine::Tweens::To([] { return 0.f; }, [this](float t) { RiseCards(t); }, 1.f, RiseDuration)
                           .OnComplete([this, i] { AddTotals(i); }));
    }
    // Unscaled time keeps the display running while game time is slowed or stopped. With no
    // criteria it finishes right after the 1.5 s opening.
    _timeline.OnComplete([this] { Finish(); }).SetUpdate(/*unscaled=*/true);
}

void RatingUI::Stop() {
    // Killing without completing skips the completion callback, so Finish does not run.
    if (_timeline.IsActive()) _timeline.Kill(/*complete=*/false);
    _timeline = {};
}

// The cards return to their start before they are made visible; otherwise they could show where
// the previous rise left them.
void RatingUI::ShowCards(size_t index) {
    const Step& step = _steps[index];
    if (_view) {
        _view->ResetCard(RatingColumn::Player, step.name, step.player.complete);
        _view->ResetCard(RatingColumn::Opponent, step.name, step.opponent.complete);
        for (RatingColumn column : kColumns) _view->SetCardVisible(column, true);
    }
    if (_sounds) _sounds->PlaySound(SoundID::RateStep, 1.f);
}

// As t goes from 0 to 1 the scale falls from 3, through 2 at the halfway point, to 1, while t
// itself serves as the alpha.
void RatingUI::AppearCards(float t) {
    if (!_view) return;
    const float scale = CardStartScale + (1.f - CardStartScale) * t;
    for (RatingColumn column : kColumns) _view->SetCardAppearance(column, t, scale);
}

void RatingUI::RiseCards(float t) {
    if (!_view) return;
    for (RatingColumn column : kColumns) _view->SetCardRise(column, t);
}

// Runs when a rise completes. Only the text is rounded, not the sum: two shares of 12.5 read
// "12%", then "25%".
void RatingUI::AddTotals(size_t index) {
    // Plain sums of the shares: the service's clamping is not repeated here.
    _playerTotal += _steps[index].player.rating;
    _opponentTotal += _steps[index].opponent.rating;
    if (!_view) return;
    _view->SetResultText(RatingColumn::Player, FormatPercent(_playerTotal));
    _view->SetResultText(RatingColumn::Opponent, FormatPercent(_opponentTotal));
}

// Hides the cards before listeners are told; the holder and the final percentages are left as they
// are.
void RatingUI::Finish() {
    if (_view) {
        for (RatingColumn column : kColumns) _view->SetCardVisible(column, false);
    }
    OnFinishDisplay.Raise();
}

}  // namespace game
