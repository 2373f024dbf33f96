// ToolkitViewsCheck: what the SDK settings' consent and rate-us parts name must work when the
// player meets it: each template loads and carries its view with every button set, the rate-us
// view has its stars, the privacy-policy and store links are links the URL opener accepts, and
// the rate-us periods are in range. A broken consent view would leave the game sharing nothing
// and asking on every start; a broken rate-us view never asks; both only log, so the content
// check is where they are caught.
#pragma once

#include <string>
#include <vector>

namespace game {

// One "TavroGames/SdkKeySettings: field: problem" line per problem.
std::vector<std::string> CheckToolkitViews();

}  // namespace game
