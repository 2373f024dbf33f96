// The goal card: what the level asks for, an outfit to match or a theme. GoalUI picks the preset
// of the level's displayGoalType, fills its texts (the level hint's description, and the goal
// outfit set's theme name on every card, so the player always knows what to wear; a theme card
// also takes the theme's colour, icons and lettering, its text preset) and, in the level, slides
// to the screen's corner below the top bar; for the finish rating it moves to the point the
// rating display gives. PlayerGoalUI is the card's outfit preview: the goal outfit's cloth icons.
#pragma once

#include <string>
#include <vector>

#include "appearance/OutfitsStorage.h"
#include "core/data/LevelsStorage.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game::ui {

// The card's preview of the goal. The engine draws every camera's 3D view before the whole UI
// and has no viewport rectangles or render targets, so a 3D model cannot sit inside a card:
// the preview shows the goal outfit's cloth icons (each slot one piece, in the set's order),
// each with an optional caption naming the piece: its id without the theme's name ("Summer
// Dress" -> "Dress", the theme is named on the card), or for a piece without an id the last part
// of its icon's name ("Cloth/Shoes" -> "Shoes").
class PlayerGoalUI : public engine::Component {
public:
    static constexpr const char* FallbackIcon = "Circle";

    engine::Ref<engine::GameObject> playerModel;  // the preview's holder
    std::vector<engine::Ref<engine::Image>> icons;
    std::vector<engine::Ref<engine::Text>> labels;  // parallel to icons; may be shorter

    void Fields(engine::FieldVisitor& v) override;

    // Regular level: the goal outfit's cloth icons (slots beyond the set's pieces hidden);
    // pet levels: the preview is hidden; any other level: left as authored.
    void Initialize(const LevelMetaData& levelMeta);
    // The captions are too small to read once the card has shrunk into the corner.
    void ShowLabels(bool shown);
    // A piece's caption as above.
    static std::string PieceLabel(const ClothItemData& cloth, const std::string& themeName);
};

struct GoalUIPreset {
    GoalType type = GoalType::Outfit;
    engine::Ref<engine::RectTransform> holder;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::GameObject> menuContent;    // may be unset
    engine::Ref<engine::GameObject> inGameContent;  // may be unset
    engine::Vector2 inCornerSize{300.f, 300.f};
    // The card's anchored position in the top-right corner: below the in-game top bar, so the
    // balance it covers stays readable.
    engine::Vector2 inCornerPosition{1.f, 1.f};
    engine::Ref<PlayerGoalUI> playerGoal;  // may be unset
    float modelInCornerSize = 0.6f;
    // What shrinks by modelInCornerSize in the corner on a card without a preview (a theme card's
    // icon row); may be unset.
    engine::Ref<engine::Transform> cornerContent;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> theme;
    engine::Ref<engine::Text> title;
    std::vector<engine::Ref<engine::Image>> icons;

    void Fields(engine::FieldVisitor& v);
};

class GoalUI : public engine::Component {
public:
    static constexpr float CornerDuration = 0.75f;
    static constexpr float RatingMoveDuration = 0.5f;
    // Where the card starts before it flies to the rating point (local, canvas units).
    static constexpr float RatingStartHeight = 1500.f;

    engine::Vector3 ratingScale{0.5f, 0.5f, 1.f};
    std::vector<GoalUIPreset> presets;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // The level the card describes; unset, the scene's (GameSceneControl) at Initialize, or a
    // regular double-track level when there is no scene.
    void SetLevel(const LevelMetaData& levelMeta);

    // Chooses and fills the preset; out of the menu the card then moves to the corner.
    void Initialize(bool onMainMenu);
    // The rating display's place for the card: a theme card hides, an outfit card drops its
    // background, shrinks to ratingScale and flies from above to `point` (x, y: the anchored
    // position about its parent's centre, in canvas units).
    void PositionateForRating(const engine::Vector3& point);

    // The chosen preset, or null before Initialize (or when no preset has the level's type).
    const GoalUIPreset* preset() const { return _preset; }

private:
    void FillTexts();
    void MoveToCorner();

    LevelMetaData _levelMeta;
    bool _levelSet = false;
    GoalUIPreset* _preset = nullptr;
    std::vector<engine::TweenHandle> _tweens;
};

}  // namespace game::ui
