// The goal card: what the level asks for, an outfit to match or a theme. GoalUI picks the preset
// of the level's displayGoalType, fills its texts (the level hint's description, and the goal
// outfit set's theme name on every card, so the player always knows what to wear; a theme card
// also takes the theme's colour, icons and lettering, its text preset) and, in the level, slides
// to the screen's corner below the top bar; for the finish rating it moves to the point the
// rating display gives. PlayerGoalUI is the card's outfit preview: the heroine wearing the goal outfit.
#pragma once

#include <string>
#include <vector>

#include "appearance/OutfitsStorage.h"
#include "core/data/LevelsStorage.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Image;
class UiModelView;
class RectTransform;
class Text;
}  // namespace engine

namespace game::ui {

// The card's preview of the goal: the heroine wearing the goal outfit, turning inside the card
// (a 3D preview, model3D). Without a preview authored, or when the wearer cannot be made, the
// goal outfit's cloth icons stand in (each slot one piece, in the set's order), each with an
// optional caption naming the piece: its id without the theme's name ("Summer Dress" -> "Dress",
// the theme is named on the card), or for a piece without an id the last part of its icon's
// name ("Cloth/Shoes" -> "Shoes").
class PlayerGoalUI : public engine::Component {
public:
    static constexpr const char* FallbackIcon = "Circle";

    static constexpr const char* DefaultWearer = "Templates/Characters/Heroine";

    engine::Ref<engine::GameObject> playerModel;  // the preview's holder
    engine::Ref<engine::UiModelView> model3D;     // may be unset: the icons stand in
    engine::TemplateRef wearer{DefaultWearer};    // who wears the goal in the 3D preview
    std::vector<engine::Ref<engine::Image>> icons;
    std::vector<engine::Ref<engine::Text>> labels;  // parallel to icons; may be shorter

    void Fields(engine::FieldVisitor& v) override;

    // Regular level: the heroine in the goal outfit on the 3D preview, or the goal outfit's
    // cloth icons (slots beyond the set's pieces hidden);
    // pet levels: the level's pet or its egg on the 3D preview (hidden without one); any other
    // level: left as authored.
    void Initialize(const LevelMetaData& levelMeta);
    // The captions are too small to read once the card has shrunk into the corner.
    void ShowLabels(bool shown);
    // A piece's caption as above.
    static std::string PieceLabel(const ClothItemData& cloth, const std::string& themeName);

private:
    // The level's pet (PetCustomize) or its egg (PetGrow) on the preview; false when there is
    // neither.
    bool ShowPet(engine::UiModelView& view, const LevelMetaData& levelMeta);
    void HideIconSlots();
    // Puts the wearer in `outfit` on the preview; false (logged) when it cannot be made.
    bool DressWearer(engine::UiModelView& view, OutfitType outfit);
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
