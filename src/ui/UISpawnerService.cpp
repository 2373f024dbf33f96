#include "ui/UISpawnerService.h"

#include <spdlog/spdlog.h>

namespace game {

void UISpawnerService::Note(const char* screen) { spdlog::debug("UISpawnerService: {} not shown: no screens yet", screen); }

}  // namespace game
