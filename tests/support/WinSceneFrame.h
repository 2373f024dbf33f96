// How the win scene shares the portrait picture (540 x 960) between the world and the win
// screen: the after-win card, its badge included, stays in the lower part; the heroine and Ken
// on the winner platform stand above it, under the top bar with the balance. The winner
// camera's test and the card's layout test hold the two sides to the same line.
#pragma once

namespace game::fakes {

// Fractions of the picture's height, counted from its bottom.
constexpr float kWinCardTop = 0.6f;
constexpr float kWinTopBarBottom = 0.92f;

}  // namespace game::fakes
