#include "core/sound/SoundsService.h"

#include <spdlog/spdlog.h>

namespace game {

void SoundsService::PlaySound(SoundID id, float volume) {
    if (_settings && !_settings->AudioOn()) return;
    spdlog::debug("SoundsService: sound {} at volume {} not played: audio is not built yet", static_cast<int>(id),
                  volume);
}

}  // namespace game
