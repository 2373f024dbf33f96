// RatingUI: the timeline of the finish rating display. Given the criteria and both runners'
// ratings it plays one card per criterion for the heroine's and the rival's columns with running
// percentages, through an IRatingView that the in-game screen implements with its widgets.
#pragma once

#include <string>
#include <vector>

#include "appearance/rating/RatingSystem.h"
#include "platform/math/Math.h"
#include "platform/runtime/Event.h"
#include "platform/tween/TweenHandle.h"

namespace game {

class ISoundsService;

enum class RatingColumn { Player = 0, Opponent = 1 };

// The display's widgets. Each card remembers its own start position (its local position when
// the view was built) and its column's name height; the timeline only says how far along it is.
class IRatingView {
public:
    virtual ~IRatingView() = default;
    virtual void SetHolderVisible(bool visible) = 0;
    // Where the display's marker is in the world, for the finish camera and effects.
    virtual engine::Vector3 MarkerPosition() const = 0;
    virtual void SetLabel(RatingColumn column, const std::string& text) = 0;
    virtual void SetResultText(RatingColumn column, const std::string& text) = 0;
    virtual void SetCardVisible(RatingColumn column, bool visible) = 0;
    // The card back at its start position, naming the criterion with the met or unmet image.
    virtual void ResetCard(RatingColumn column, const std::string& criterion, bool complete) = 0;
    virtual void SetCardAppearance(RatingColumn column, float alpha, float scale) = 0;
    // 0: at its start position; 1: at the world y of its column's name text.
    virtual void SetCardRise(RatingColumn column, float progress) = 0;
};

class RatingUI {
public:
    // Timeline, in seconds of real time. The rise starts when the card has appeared and runs
    // during the hold, so a criterion takes AppearDuration + HoldDuration.
    static constexpr float StartDelay = 1.f;
    static constexpr float ShowDelay = 0.5f;
    static constexpr float AppearDuration = 0.25f;
    static constexpr float HoldDuration = 0.35f;
    static constexpr float RiseDuration = 0.25f;
    static constexpr float CardStartScale = 3.f;
    static constexpr float CriterionDuration = AppearDuration + HoldDuration;
    static constexpr const char* PlayerLabel = "YOU";

    // Raised once the holder is shown, with the marker's world position.
    engine::Event<engine::Vector3> OnDisplayRating;
    engine::Event<> OnFinishDisplay;

    // The view must outlive this timeline (the screen that owns both destroys the timeline
    // first); sounds may be null (silent).
    explicit RatingUI(IRatingView* view, ISoundsService* sounds = nullptr);
    // Drops a running display without OnFinishDisplay.
    ~RatingUI();
    RatingUI(const RatingUI&) = delete;
    RatingUI& operator=(const RatingUI&) = delete;

    // The state before any display: labels, "0%" results, cards and holder hidden.
    void Prepare(const std::string& opponentLabel);

    // Plays the display once. The criteria and ratings are copied; a criterion missing from a
    // runner's ratings shows as unmet and adds nothing. A display already running is dropped.
    void DisplayRating(const std::vector<std::string>& criteria, const EntityRating& player,
                       const EntityRating& opponent);
    void DisplayRating(const IRatingSystem& ratingSystem);
    // Drops a running display without OnFinishDisplay.
    void Stop();
    bool Playing() const { return _timeline.IsActive(); }

    // 1.5 s of opening plus one CriterionDuration per criterion.
    static float DisplayDuration(size_t criteriaCount) {
        return StartDelay + ShowDelay + CriterionDuration * static_cast<float>(criteriaCount);
    }
    // A running total as shown: rounded half to even, then "%".
    static std::string FormatPercent(float total);

private:
    struct Step {
        std::string name;
        RatingData player;
        RatingData opponent;
    };

    void ShowCards(size_t index);
    void AppearCards(float t);
    void RiseCards(float t);
    void AddTotals(size_t index);
    void Finish();

    IRatingView* _view;
    ISoundsService* _sounds;
    std::vector<Step> _steps;
    float _playerTotal = 0.f;
    float _opponentTotal = 0.f;
    engine::SequenceHandle _timeline;
};

}  // namespace game
