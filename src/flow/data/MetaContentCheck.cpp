/*
 * Checks the values in the home, relationship, meta settings and shop data for mistakes that would
 * break the game without stopping the assets from loading. Each check takes one loaded asset and
 * its file label and returns one line per problem, going on after a fault so that a single run
 * lists them together. CheckMetaContent loads the assets, runs the checks and joins their lines.
 * An empty result means that nothing was found.
 */
#include "flow/data/MetaContentCheck.h"

#include "core/data/AssetPaths.h"
#include "core/data/GlobalSettings.h"
#include "meta/HomeConfig.h"
#include "meta/RelationshipData.h"
#include "meta/ShopData.h"
#include "platform/assets/AssetErrors.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Sprites.h"

#include <algorithm>
#include <set>

namespace game {

namespace {
// Names an id for the messages, falling back to its number when the enum has no name table or the
// value is not in it, so a bad id in the data still gives a readable line.
std::string MetaCheckEnumName(HomeItemID id) {
    const engine::EnumInfo* names = engine::EnumInfoOf<HomeItemID>();
    const char* name = names ? names->NameOf(static_cast<int64_t>(id)) : nullptr;
    return name ? name : std::to_string(static_cast<int>(id));
}
}  // namespace

std::vector<std::string> CheckRewardContent(const homebuild::HomeData* home, const std::string& file) {
    std::vector<std::string> problems;
    // A null asset yields no lines here: a failed load is reported by the asset's own check, and a
    // second report would only repeat it.
    if (!home) return problems;
    for (size_t r = 0; r < home->rewardsData.size(); ++r) {
        const homebuild::RewardItemData& reward = home->rewardsData[r];
        const std::string at = "rewardsData[" + std::to_string(r) + "]";
        // Valid indexes run from 0 to the room count minus 1: with 3 rooms, 2 passes while 3 and
        // -1 are reported. The size is cast to int so that the comparison stays signed.
        if (reward.roomIndex < 0 || reward.roomIndex >= static_cast<int>(home->rooms.size())) {
            problems.push_back(engine::ErrorLine(file, at + ".roomIndex",
                                                 "room " + std::to_string(reward.roomIndex) +
                                                     " does not exist (the house has " +
                                                     std::to_string(home->rooms.size()) + " rooms)"));
        }
        for (size_t o = 0; o < reward.objects.size(); ++o) {
            const HomeItemID id = reward.objects[o].id;
            const std::string field = at + ".objects[" + std::to_string(o) + "].id";
            // An id missing from the catalogue and an item without a model are separate problems,
            // and the first rules out testing the second. Only the path of the first template is
            // looked at here; whether it loads is tested in CheckHouseContent.
            const homebuild::HomeItemData* item = home->GetItem(id);
            if (!item) {
                problems.push_back(
                    engine::ErrorLine(file, field, MetaCheckEnumName(id) + " has no entry in the items catalogue"));
            } else if (item->templates.empty() || item->templates.front().path.empty()) {
                problems.push_back(engine::ErrorLine(
                    file, field,
                    MetaCheckEnumName(id) + " has no model (templates[0]) for the reward screen's preview"));
            }
        }
    }
    return problems;
}

std::vector<std::string> CheckHouseContent(const homebuild::HomeData* home, const std::string& file) {
    std::vector<std::string> problems;
    if (!home) return problems;
    // The empty path is tested first, so Get is called only when there is something to load.
    if (home->fillItemPrefab.path.empty() || !home->fillItemPrefab.Get()) {
        problems.push_back(engine::ErrorLine(file, "fillItemPrefab", "'" + home->fillItemPrefab.path +
                                                                         "' does not load: no room could offer a spot"));
    }
    // The emptiness test guards front(); a house without rooms is not reported by this check.
    if (!home->rooms.empty() && !home->rooms.front().opened) {
        problems.push_back(engine::ErrorLine(file, "rooms[0].opened", "the first room must be open on a new game"));
    }
    for (size_t i = 0; i < home->items.size(); ++i) {
        const homebuild::HomeItemData& item = home->items[i];
        const std::string at = "items[" + std::to_string(i) + "]";
        // Written as !(price > 0) rather than price <= 0 so that a NaN is reported too. The other
        // number checks below use the same form.
        if (item.buyState == BuyState::Buy && !(item.price > 0.f)) {
            problems.push_back(engine::ErrorLine(file, at + ".price", "a bought item needs a price above 0"));
        }
        if (item.id == HomeItemID::Money && item.buyState != BuyState::Reward) {
            problems.push_back(engine::ErrorLine(file, at + ".buyState", "the money spot pays for a rewarded ad: Reward"));
        }
        // An item with no templates passes this loop. It becomes a problem only if a reward names
        // it, which CheckRewardContent reports.
        for (size_t t = 0; t < item.templates.size(); ++t) {
            if (!item.templates[t].Get()) {
                problems.push_back(engine::ErrorLine(file, at + ".templates[" + std::to_string(t) + "]",
                                                     "'" + item.templates[t].path + "' does not load"));
            }
        }
    }
    for (size_t r = 0; r < home->rooms.size(); ++r) {
        const homebuild::RoomData& room = home->rooms[r];
        const std::string at = "rooms[" + std::to_string(r) + "]";
        // Made anew for each room, so the same id may stand in two different rooms but not twice
        // in one.
        std::set<HomeItemID> seen;
        for (size_t o = 0; o < room.objects.size(); ++o) {
            const HomeItemID id = room.objects[o].id;
            const std::string field = at + ".objects[" + std::to_string(o) + "].id";
            if (!home->GetItem(id)) {
                problems.push_back(
                    engine::ErrorLine(file, field, MetaCheckEnumName(id) + " has no entry in the items catalogue"));
            }
            // insert returns false in its second value when the id was already there. This runs
            // even for an id missing from the catalogue, so such an id listed twice gives two
            // catalogue lines and one duplicate line.
            if (!seen.insert(id).second) {
                problems.push_back(engine::ErrorLine(
                    file, field, MetaCheckEnumName(id) + " is in the room twice; saves find objects by id"));
            }
        }
        // The tests below compare a room with the one before it. Room 0 has none, and r - 1 would
        // wrap around to a huge unsigned index.
        if (r == 0) continue;
        if (!room.opened && room.buyState == BuyState::Buy && !(room.price > 0.f)) {
            problems.push_back(engine::ErrorLine(file, at + ".price", "a room bought with money needs a price above 0"));
        }
        const homebuild::RoomData& previous = home->rooms[r - 1];
        // Counts the objects in the previous room that can be placed, leaving out the money spot.
        // With 5 objects, one of them Money, the count is 4: an unlockOnIndex of 4 passes and 5 is
        // reported.
        int placeable = 0;
        for (const homebuild::RoomItemData& object : previous.objects) placeable += object.id == HomeItemID::Money ? 0 : 1;
        if (room.unlockOnIndex > placeable) {
            problems.push_back(engine::ErrorLine(
                file, at + ".unlockOnIndex",
                std::to_string(room.unlockOnIndex) + " objects are needed in room " + std::to_string(r - 1) +
                    ", which can hold only " + std::to_string(placeable) + ": the room would never open"));
        }
    }
    return problems;
}

std::vector<std::string> CheckRelationshipContent(const RelationshipData* data, const std::string& file) {
    std::vector<std::string> problems;
    if (!data) return problems;
    // An empty ladder is reported, then the step values are still checked, as they do not depend
    // on the stages.
    if (data->stages.empty()) {
        problems.push_back(engine::ErrorLine(file, "stages", "the ladder needs at least one stage"));
    }
    for (size_t i = 0; i < data->stages.size(); ++i) {
        if (data->stages[i].stage == RelationshipType::None) {
            problems.push_back(engine::ErrorLine(file, "stages[" + std::to_string(i) + "].stage",
                                                 "None is for the single dialogues, not a step of the ladder"));
        }
    }
    if (!(data->progressStep > 0.f)) {
        problems.push_back(engine::ErrorLine(file, "progressStep", "must be above 0, or the ladder never climbs"));
    }
    // Unlike progressStep, zero is accepted here; only negative values and NaN are reported.
    if (!(data->bonusRVStep >= 0.f)) {
        problems.push_back(engine::ErrorLine(file, "bonusRVStep", "must not be negative"));
    }
    return problems;
}

std::vector<std::string> CheckMetaSettingsContent(const MetaSettings* settings, const std::string& file) {
    std::vector<std::string> problems;
    if (!settings) return problems;
    if (!(settings->rewardFillStep > 0.f)) {
        problems.push_back(engine::ErrorLine(
            file, "rewardFillStep", "must be above 0, or the reward meter is shown after every win and never fills"));
    }
    // Zero is allowed, meaning that the rewarded ad adds nothing, whereas rewardFillStep must be
    // strictly positive.
    if (!(settings->rewardAddForRV >= 0.f)) {
        problems.push_back(engine::ErrorLine(file, "rewardAddForRV", "must not be negative"));
    }
    return problems;
}

std::vector<std::string> CheckShopContent(const ShopData* shop, const std::string& file) {
    std::vector<std::string> problems;
    if (!shop) return problems;
    if (!(shop->rewardAmount > 0.f)) {
        problems.push_back(engine::ErrorLine(file, "rewardAmount", "must be above 0, or the money offer pays nothing"));
    }
    const std::vector<std::string>& sprites = engine::Sprites::BuiltinNames();
    std::set<ShopCategory> categories;
    for (size_t c = 0; c < shop->items.size(); ++c) {
        const ShopCategoryData& category = shop->items[c];
        const std::string at = "items[" + std::to_string(c) + "]";
        // A repeated category is reported but its items are still checked, so their own mistakes
        // show up in the same run.
        if (!categories.insert(category.category).second) {
            problems.push_back(engine::ErrorLine(file, at + ".category", "this category is listed twice"));
        }
        if (category.items.empty()) {
            problems.push_back(engine::ErrorLine(file, at + ".items", "a category needs at least one item"));
        }
        std::set<int> ids;
        for (size_t i = 0; i < category.items.size(); ++i) {
            const SkinItemData& item = category.items[i];
            const std::string field = at + ".items[" + std::to_string(i) + "]";
            // The order matters: a negative id is reported without being inserted, so it never
            // enters the set. With ids 0, 1, 1 the third item is reported. The set starts empty
            // for each category, so two categories may share ids.
            if (item.id < 0 || !ids.insert(item.id).second) {
                problems.push_back(engine::ErrorLine(
                    file, field + ".id",
                    "expected an id of 0 or more used once in the category (saves find items by it)"));
            }
            if (item.buyState == BuyState::Buy && !(item.price > 0.f)) {
                problems.push_back(engine::ErrorLine(file, field + ".price", "a Buy item needs a price above 0"));
            }
            // The icon must match a built-in sprite name exactly, including case.
            if (std::find(sprites.begin(), sprites.end(), item.icon) == sprites.end()) {
                problems.push_back(
                    engine::ErrorLine(file, field + ".icon", "\"" + item.icon + "\" is not a UI sprite"));
            }
            // Prefabs are loaded only for this category, and an empty reference is accepted; only
            // a named template that fails to load is a problem.
            if (category.category == ShopCategory::Ken && !item.prefab.Empty() && !item.prefab.Get()) {
                problems.push_back(engine::ErrorLine(file, field + ".prefab",
                                                     "the outfit template \"" + item.prefab.path + "\" does not load"));
            }
        }
        // An empty category was already reported above, so here it is just kept away from front().
        if (!category.items.empty() && !category.items.front().unlocked) {
            problems.push_back(
                engine::ErrorLine(file, at + ".items[0].unlocked",
                                  "the first item is the one chosen on a new game and must be unlocked"));
        }
    }
    return problems;
}

std::vector<std::string> CheckMetaContent() {
    std::vector<std::string> problems;
    std::vector<std::string> ignored;  // load problems are the assets' own checks
    // Takes the list by value so that a check's temporary result can be moved in, and its strings
    // are then moved on rather than copied.
    auto append = [&](std::vector<std::string> more) {
        for (std::string& line : more) problems.push_back(std::move(line));
    };
    // The same home asset goes through two checks, the rewards first and then the house itself, so
    // their lines stand together in the result.
    append(CheckRewardContent(engine::Resources::TryLoad<homebuild::HomeData>(AssetPath::HomeData, ignored),
                              engine::Resources::FileLabel(AssetPath::HomeData)));
    append(CheckHouseContent(engine::Resources::TryLoad<homebuild::HomeData>(AssetPath::HomeData, ignored),
                             engine::Resources::FileLabel(AssetPath::HomeData)));
    append(CheckRelationshipContent(engine::Resources::TryLoad<RelationshipData>(AssetPath::RelationshipData, ignored),
                                    engine::Resources::FileLabel(AssetPath::RelationshipData)));
    append(CheckMetaSettingsContent(engine::Resources::TryLoad<MetaSettings>(AssetPath::MetaSettings, ignored),
                                    engine::Resources::FileLabel(AssetPath::MetaSettings)));
    append(CheckShopContent(engine::Resources::TryLoad<ShopData>(AssetPath::ShopData, ignored),
                            engine::Resources::FileLabel(AssetPath::ShopData)));
    return problems;
}

}  // namespace game
