// RatingView: the rating display's widgets behind IRatingView (see RatingView.h).
#include "ui/screens/RatingView.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/object/Transform.h"
#include "platform/text/StringTable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game::ui {

// Puts a two-column rating on screen and holds no timing of its own. Awake records for both
// columns where the card starts and how high it should rise; later calls place, fade and recolour
// the card using those records. Column and Path turn the column argument into the matching widgets
// and path, so both columns share one code path. Setters skip a widget that is not set, which lets
// a template leave some out.
void RatingColumnWidgets::Fields(engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("result", result);
    v.Field("card", card);
    v.Field("cardRect", cardRect);
    v.Field("cardGroup", cardGroup);
    v.Field("cardText", cardText);
    v.Field("cardImage", cardImage);
}

void RatingView::Fields(engine::FieldVisitor& v) {
    v.Field("holder", holder);
    v.Field("marker", marker);
    v.Field("player", player);
    v.Field("opponent", opponent);
    v.Field("completeColor", completeColor);
    v.Field("incompleteColor", incompleteColor);
}

void RatingView::Awake() {
    CapturePath(player, _playerPath);
    CapturePath(opponent, _opponentPath);
}

void RatingView::CapturePath(RatingColumnWidgets& column, CardPath& path) {
    engine::RectTransform* card = column.cardRect.Get();
    if (!card) {
        spdlog::warn("RatingView '{}': a column has no card rectangle; its card will not move", name());
        return;
    }
    path.start = card->anchoredPosition;
    path.targetY = path.start.y;
    // The card, its column's name and its percentage are siblings laid out from fixed-size
    // rectangles. The card rises towards the name but stops just below the percentage, so that
    // neither is covered while the next criterion comes.
    engine::Text* result = column.result.Get();
    engine::Text* label = column.label.Get();
    engine::RectTransform* resultRect = result ? result->GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* labelRect = label ? label->GetComponent<engine::RectTransform>() : nullptr;
    if (resultRect) {
        const float resultBottom = resultRect->anchoredPosition.y - resultRect->sizeDelta.y * resultRect->pivot.y;
        path.targetY = resultBottom - RiseGap - card->sizeDelta.y * (1.f - card->pivot.y);
    } else if (labelRect) {
        path.targetY = labelRect->anchoredPosition.y;
    }
    // Never down: a card authored above its percentage stays where it is.
    path.targetY = std::max(path.targetY, path.start.y);
    if (auto* columnRect = card->transform().parent()
                               ? card->transform().parent()->gameObject().GetComponent<engine::RectTransform>()
                               : nullptr;
        columnRect && card->sizeDelta.x > 0.f) {
        path.maxScale = std::max(1.f, columnRect->sizeDelta.x / card->sizeDelta.x);
    }
}

void RatingView::SetHolderVisible(bool visible) {
    if (engine::GameObject* h = holder.Get()) h->SetActive(visible);
}

engine::Vector3 RatingView::MarkerPosition() const {
    if (engine::Transform* m = marker.Get()) return m->position();
    return transform().position();
}

void RatingView::SetLabel(RatingColumn column, const std::string& text) {
    if (engine::Text* label = Column(column).label.Get()) label->SetText(text);
}

void RatingView::SetResultText(RatingColumn column, const std::string& text) {
    if (engine::Text* result = Column(column).result.Get()) result->SetText(text);
}

void RatingView::SetCardVisible(RatingColumn column, bool visible) {
    if (engine::GameObject* card = Column(column).card.Get()) card->SetActive(visible);
}

void RatingView::ResetCard(RatingColumn column, const std::string& criterion, bool complete) {
    RatingColumnWidgets& widgets = Column(column);
    if (engine::RectTransform* rect = widgets.cardRect.Get()) rect->anchoredPosition = Path(column).start;
    // Criteria are named by body part or piece; a name without a translation shows as written.
    if (engine::Text* text = widgets.cardText.Get())
        text->SetText(engine::LocalizeOr("Criterion." + criterion, criterion));
    if (engine::Image* image = widgets.cardImage.Get()) image->color = complete ? completeColor : incompleteColor;
}

void RatingView::SetCardAppearance(RatingColumn column, float alpha, float scale) {
    RatingColumnWidgets& widgets = Column(column);
    if (engine::CanvasGroup* group = widgets.cardGroup.Get()) group->alpha = alpha;
    // The timeline's shrink from CardStartScale to 1 is kept in shape but squeezed into the
    // column, so a growing card never reaches over the other column's.
    const float maxScale = Path(column).maxScale;
    if (scale > 1.f && maxScale < RatingUI::CardStartScale) {
        scale = 1.f + (scale - 1.f) * (maxScale - 1.f) / (RatingUI::CardStartScale - 1.f);
    }
    if (engine::GameObject* card = widgets.card.Get()) card->transform().SetLocalScale(engine::Vector3(scale));
}

void RatingView::SetCardRise(RatingColumn column, float progress) {
    engine::RectTransform* rect = Column(column).cardRect.Get();
    if (!rect) return;
    const CardPath& path = Path(column);
    // Only the height changes. With start.y 10 and targetY 110, progress 0.25 gives 35. Progress
    // is not clamped, so 1.1 gives 120, past the name.
    rect->anchoredPosition = {path.start.x, path.start.y + (path.targetY - path.start.y) * progress};
}

}  // namespace game::ui
