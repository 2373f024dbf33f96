// PageButtons: the buttons the page shows now, for a test driving the page from outside (and a
// curious player's console): window.stylesprint.buttons() lists each active, interactable
// button of every canvas by its object's name with its rectangle in the page's CSS pixels, so
// the test can touch it with a real touch event wherever a layout puts it.
#pragma once

#include <string>

namespace engine {

class WebBackend;

class PageButtons {
public:
    // A JSON array of {"name", "x", "y", "width", "height"} (CSS pixels, top-left origin).
    static std::string Json(const WebBackend& page);
};

}  // namespace engine
