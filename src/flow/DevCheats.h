// DevCheats: the game's own controls on the developer panel (developer builds only): money, any
// level or level type, the running level (skip to the finish, win or lose now), the world (the
// network, time scale, colliders and the rival's planned path), how the ad back-end behaves
// (fill, failure, reward) and resetting the stored progress. Services are looked up when a
// control is used, so the cheats outlive level loads. Level changes go through the level-load
// service; winning and losing through the game loop's triggers on the event bus.
#pragma once

#include <string>
#include <vector>

#include "platform/devtools/DevPanel.h"

namespace game {

class AllServices;

class DevCheats {
public:
    // Registers the controls on `panel` (nothing in a build without the panel).
    DevCheats(engine::DevPanel& panel, AllServices& services);
    ~DevCheats();
    DevCheats(const DevCheats&) = delete;
    DevCheats& operator=(const DevCheats&) = delete;

    // Parsers of what is typed into the panel's inputs; an empty string means accepted.
    // "1".."count": the level's position in the list, 1-based as designers count them.
    static std::string ParseLevelNumber(const std::string& text, int count, int& index);
    static std::string ParseMoney(const std::string& text, float& money);

    // What the painters draw: box edges of every enabled collider, and the rival's path.
    static void ColliderLines(std::vector<engine::DevLine>& out);
    static void RivalPathLines(std::vector<engine::DevLine>& out);

private:
    void RegisterMoney();
    void RegisterLevels();
    void RegisterRunningLevel();
    void RegisterWorld();
    void RegisterAds();
    void RegisterProgress();
    void SkipToFinish();
    void ResetProgress();
    // The services that keep stored values read the stored progress again.
    void ReloadServicesFromProgress();

    engine::DevPanel& _panel;
    AllServices& _services;
    std::vector<engine::DevControls> _groups;
};

}  // namespace game
