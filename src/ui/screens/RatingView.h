// RatingView: the widgets of the finish rating display (two columns, "YOU" and the rival, each
// with a name, a running percentage and one card that rises from its start to just below the
// percentage it adds to), as the IRatingView that RatingUI's timeline drives. Lives on the
// RatingDisplay template. Each card keeps to its own column: it rises no higher than below the
// percentage (the name and the total stay readable), and it grows on appearing no wider than
// its column (the two columns' cards never cover each other).
#pragma once

#include <string>

#include "appearance/rating/RatingUI.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game::ui {

// One column's widgets.
struct RatingColumnWidgets {
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> result;
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::RectTransform> cardRect;
    engine::Ref<engine::CanvasGroup> cardGroup;
    engine::Ref<engine::Text> cardText;
    engine::Ref<engine::Image> cardImage;

    void Fields(engine::FieldVisitor& v);
};

class RatingView : public engine::Component, public IRatingView {
public:
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::Transform> marker;  // unset: this object's transform
    RatingColumnWidgets player;
    RatingColumnWidgets opponent;
    engine::Color completeColor{0.36f, 0.80f, 0.46f, 1.f};
    engine::Color incompleteColor{0.93f, 0.36f, 0.42f, 1.f};

    void Fields(engine::FieldVisitor& v) override;
    // Remembers each card's start position and the local height of its column's label.
    void Awake() override;

    void SetHolderVisible(bool visible) override;
    engine::Vector3 MarkerPosition() const override;
    void SetLabel(RatingColumn column, const std::string& text) override;
    void SetResultText(RatingColumn column, const std::string& text) override;
    void SetCardVisible(RatingColumn column, bool visible) override;
    void ResetCard(RatingColumn column, const std::string& criterion, bool complete) override;
    void SetCardAppearance(RatingColumn column, float alpha, float scale) override;
    void SetCardRise(RatingColumn column, float progress) override;

    RatingColumnWidgets& Column(RatingColumn column) { return column == RatingColumn::Player ? player : opponent; }

private:
    // Space between a risen card and the percentage above it, canvas units.
    static constexpr float RiseGap = 12.f;

    struct CardPath {
        engine::Vector2 start{0.f};
        float targetY = 0.f;
        float maxScale = RatingUI::CardStartScale;  // the card's column width over its own
    };
    CardPath& Path(RatingColumn column) { return column == RatingColumn::Player ? _playerPath : _opponentPath; }
    void CapturePath(RatingColumnWidgets& column, CardPath& path);

    CardPath _playerPath;
    CardPath _opponentPath;
};

}  // namespace game::ui
