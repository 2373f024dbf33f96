// A level-load service for tests: the indices the test sets, and a count of every request.
#pragma once

#include <vector>

#include "flow/levels/LevelLoadService.h"

namespace game::fakes {

// Answers level-load calls from plain fields and loads nothing: queries return what a field holds
// at that moment, while requests bump a counter or append their argument to a vector. The two
// sides aren't linked, so NextLevel leaves the indices as they were, and a test that wants the
// game on another level sets them itself.
class FakeLevelLoad final : public ILevelLoadService {
public:
    int loopIndex = 1;
    int levelIndex = 0;
    int cycleIndex = 0;
    int nexts = 0;
    int restarts = 0;
    std::vector<LevelType> forced;
    std::vector<LevelType> scenes;  // GoToScene calls
    std::vector<int> entered;  // EnterProgressLevel's indices
    bool openHome = false;     // HasToOpenHome
    LevelType nextType = LevelType::Regular;

    int LevelLoopIndex() const override { return loopIndex; }
    int LevelIndex() const override { return levelIndex; }
    int LevelCycleIndex() const override { return cycleIndex; }
    // Fixed at false whatever openHome says; that field drives HasToOpenHome alone.
    bool HomeLevelOpened() const override { return false; }
    void NextLevel(bool) override { ++nexts; }
    void Restart() override { ++restarts; }
    void GoToScene(LevelType type) override { scenes.push_back(type); }
    bool HasToOpenHome() override { return openHome; }
    void EnterProgressLevel(int index) override { entered.push_back(index); }
    LevelType NextLevelType() override { return nextType; }
    // Only recorded: NextLevelType goes on answering nextType.
    void ForceNextLevel(LevelType type) override { forced.push_back(type); }
    void LoadProgress(PlayerProgress&) override {}
    void UpdateProgress(PlayerProgress&) override {}
};

}  // namespace game::fakes
