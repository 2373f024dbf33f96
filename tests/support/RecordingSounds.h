// A sounds service that records the one-shot sounds played, for tests that check a screen's or a
// display's feedback; loops and music are ignored.
#pragma once

#include <algorithm>
#include <vector>

#include "core/sound/SoundsService.h"

namespace game::fakes {

class RecordingSounds final : public ISoundsService {
public:
    std::vector<SoundID> played;

    void PlaySound(SoundID id, float) override { played.push_back(id); }
    void PlayLoopSound(SoundID, float) override {}
    void StopLoopSound(SoundID) override {}
    void PlayBGM(float) override {}
    void ChangeBGM(SoundID, float) override {}

    long Count(SoundID id) const { return std::count(played.begin(), played.end(), id); }
    bool Played(SoundID id) const { return Count(id) > 0; }
};

}  // namespace game::fakes
