// MetaContentCheck: the after-win content that loads fine field by field but would not play: a
// reward in the home catalogue with no catalogue item or no model for its preview, a reward
// list naming a room the house lacks, a relationship ladder with a dialogue-only stage in it or
// no stages, and meters that could never fill.
#pragma once

#include <string>
#include <vector>

namespace game {

struct MetaSettings;
struct RelationshipData;
namespace homebuild {
struct HomeData;
}

// One `file: field: problem` line each. The data are checked as given; null skips that part.
std::vector<std::string> CheckRewardContent(const homebuild::HomeData* home, const std::string& file);
std::vector<std::string> CheckRelationshipContent(const RelationshipData* data, const std::string& file);
std::vector<std::string> CheckMetaSettingsContent(const MetaSettings* settings, const std::string& file);
// All three on the shipped assets.
std::vector<std::string> CheckMetaContent();

}  // namespace game
