/*
 * Closes the cold screen, telling listeners before it requests destruction of the object.
 */
#include "toolkit/loading/LoadingSCreenView.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace game {

void LoadingSCreenView::Close(bool) {
    OnLoadingScreenClosed.Raise();
    engine::Destroy(&gameObject());
}

}  // namespace game
