/*
 * Collects a game object's UI components in one pass over its component list, so that a caller
 * gets typed pointers to all of them at once.
 */
#include "platform/ui/UiBehaviour.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"

namespace engine {

// The first component of each kind, in list order, wins and later ones are ignored. The pointers
// do not own anything.
UiParts UiParts::Of(const GameObject& go) {
    UiParts parts;
    for (const auto& c : go.components()) {
        auto* ui = dynamic_cast<UiBehaviour*>(c.get());
        if (!ui) continue;
        switch (ui->uiKind()) {
            case UiKind::RectTransform:
                // The static casts rest on uiKind() alone, so a class must report a kind only if
                // it derives from the matching type.
                if (!parts.rect) parts.rect = static_cast<RectTransform*>(ui);
                break;
            case UiKind::Canvas:
                if (!parts.canvas) parts.canvas = static_cast<Canvas*>(ui);
                break;
            case UiKind::CanvasGroup:
                if (!parts.group) parts.group = static_cast<CanvasGroup*>(ui);
                break;
            case UiKind::Graphic:
                if (!parts.graphic) parts.graphic = static_cast<Graphic*>(ui);
                break;
            case UiKind::RectMask:
                if (!parts.mask) parts.mask = static_cast<RectMask*>(ui);
                break;
            case UiKind::SafeArea:
                if (!parts.safeArea) parts.safeArea = static_cast<SafeArea*>(ui);
                break;
        }
    }
    return parts;
}

}  // namespace engine
