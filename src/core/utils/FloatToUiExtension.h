// ToUiFormat: the one number format every screen shows a balance or a count with:
// 1500 -> "1.5K", 2500000 -> "2.5M", 0.5 -> "0.5", 999.6 -> "1000". Used by the money counters
// of the menu, in-game, win, shop and home screens.
#pragma once

#include <string>

namespace game {

// The rules, for a value v:
// - v of 1000 or more is divided by 1000 while it is still 1000 or more, at most four times, and
//   gets the suffix "K", "M", "B" or "T" for one to four divisions. The divided value is shown with
//   at most two decimals, trailing zeros dropped ("0.##"): 1234 -> "1.23K", 1000 -> "1K". The
//   suffix is chosen before rounding, so 999999 shows as "1000K", not "1M".
//   Values of 10^15 or more stay in "T" and show the whole count of trillions: 1e15 -> "1000T",
//   2.5e18 -> "2500000T", so the text stays a readable number up to the largest float.
// - Otherwise 0 < v < 1 shows one decimal ("0.5"), every other value none ("999.6" -> "1000",
//   "0" -> "0").
// - Every rounding works on the value's seven significant digits (a float's precision) and sends
//   halves away from zero: 1005 -> "1.01K" although 1.005f is stored as 1.00499999.
// - A negative value keeps its sign in front of its formatted magnitude: -1500 -> "-1.5K",
//   -0.5 -> "-0.5". A sign in front of nothing but zeros is dropped, so "-0" never shows.
// - A value that is not a number shows "0"; plus or minus infinity shows as the largest float
//   would, with its sign (a broken balance still gives readable text).
// The decimal separator is '.': the device's number format belongs to the platform layer of a
// phone build, and the desktop build always uses the C locale's '.', whatever the process locale.
std::string ToUiFormat(float value);

}  // namespace game
