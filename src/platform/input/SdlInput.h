// SdlInput: SDL events to the input feed. Implements: left/right/middle mouse buttons and mouse
// motion; the first finger down as the primary pointer (its motion and release; other fingers are
// ignored until it lifts), touch coordinates scaled from 0..1 to the window size; the events SDL
// synthesizes between mouse and touch are skipped so nothing counts twice; the game's keys (Esc,
// Back, Enter but not Alt+Enter, Space, the arrows, A and D) to Keyboard; focus loss releases
// held buttons and keys. y is flipped so positions have their origin at the bottom-left.
//
//     while (SDL_PollEvent(&e)) { FeedSdlEvent(e, windowWidth, windowHeight); ... }  // after Input::BeginFrame()
#pragma once

union SDL_Event;

namespace engine {

// `windowWidth` / `windowHeight`: the window size in SDL's window coordinates; positions are fed
// in those units times `pixelScale` (pass drawable size / window size for drawable pixels),
// less `originX` / `originY` (the bottom-left corner of the game's area in those pixels, when the
// game does not fill the window). True when the event was a pointer or key event and was fed.
bool FeedSdlEvent(const SDL_Event& event, int windowWidth, int windowHeight, float pixelScale = 1.f,
                  float originX = 0.f, float originY = 0.f);

}  // namespace engine
