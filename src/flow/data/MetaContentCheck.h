// MetaContentCheck: the after-win content that loads fine field by field but would not play: a
// reward in the home catalogue with no catalogue item or no model for its preview, a reward
// list naming a room the house lacks, a house whose rooms could not be furnished or opened, a relationship ladder with a dialogue-only stage in it or
// no stages, meters that could never fill, and a shop whose items could not be told apart in a
// save, could never be bought or would show nothing.
#pragma once

#include <string>
#include <vector>

namespace game {

struct MetaSettings;
struct RelationshipData;
struct ShopData;
namespace homebuild {
struct HomeData;
}

// One `file: field: problem` line each. The data are checked as given; null skips that part.
std::vector<std::string> CheckRewardContent(const homebuild::HomeData* home, const std::string& file);
// The house: the spot template, the first room open, priced items, known and unrepeated room
// objects, and unlock counts the room before can reach.
std::vector<std::string> CheckHouseContent(const homebuild::HomeData* home, const std::string& file);
std::vector<std::string> CheckRelationshipContent(const RelationshipData* data, const std::string& file);
std::vector<std::string> CheckMetaSettingsContent(const MetaSettings* settings, const std::string& file);
std::vector<std::string> CheckShopContent(const ShopData* shop, const std::string& file);
// All of them on the shipped assets.
std::vector<std::string> CheckMetaContent();

}  // namespace game
