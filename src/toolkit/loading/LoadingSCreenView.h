// LoadingSCreenView: the cold-start loading screen, up from the toolkit's start until the first
// level can be seen (see LoadingScreenBase for when it closes). Closing raises
// OnLoadingScreenClosed, which the ad manager hears, and destroys the screen.
#pragma once

#include "platform/runtime/Event.h"
#include "toolkit/loading/LoadingScreenBase.h"

namespace game {

class LoadingSCreenView final : public LoadingScreenBase {
public:
    static inline engine::Event<> OnLoadingScreenClosed;

protected:
    void Close(bool afterAd) override;
};

}  // namespace game
