/*
 * Walks the canvases' buttons and reports their rectangles to the page as JSON, converting from
 * game-area pixels to CSS pixels. The exported C function at the end is the page's way in and
 * works on the current backend.
 */
#include "platform/web/PageButtons.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/web/WebBackend.h"

namespace engine {

std::string PageButtons::Json(const WebBackend& page) {
    const PixelRect& area = page.gameArea();
    // Drawing-buffer pixels to CSS pixels: a page 400 wide with an 800 pixel buffer gives 0.5.
    // RefreshSize keeps the buffer at least 1 by 1, so the division holds.
    const double toCssX = page.cssWidth() / page.drawableWidth();
    const double toCssY = page.cssHeight() / page.drawableHeight();
    // The area's y counts from the bottom, the page's from the top: a buffer 1600 high with an
    // area at y 0 and 1400 high has its top at 200.
    const double areaTop = page.drawableHeight() - (area.y + area.height);
    nlohmann::json list = nlohmann::json::array();
    std::vector<Button*> buttons;
    for (const Canvas* canvas : Canvas::All()) {
        buttons.clear();
        canvas->gameObject().GetComponentsInChildren(buttons);
        for (const Button* button : buttons) {
            const auto* rect = button->gameObject().GetComponent<RectTransform>();
            if (!rect || !button->IsInteractable()) continue;
            const UiRect r = rect->screenRect();
            list.push_back({{"name", button->gameObject().name()},
                            {"x", (area.x + r.x) * toCssX},
                            {"y", (areaTop + r.y) * toCssY},
                            {"width", r.width * toCssX},
                            {"height", r.height * toCssY}});
        }
    }
    return list.dump();
}

}  // namespace engine

// The page's window.stylesprint.buttons() (pre.js) reads this; the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* stylesprint_web_buttons() {
    static std::string text;
    const engine::WebBackend* page = engine::WebBackend::Current();
    // Without a backend the page still gets a valid, empty array to parse.
    text = page ? engine::PageButtons::Json(*page) : "[]";
    return text.c_str();
}
