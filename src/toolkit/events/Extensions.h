// Extensions: the toolkit's string helpers for analytics names and log lines.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

// A string map whose members keep the order they were added in.
using OrderedStringMap = std::vector<std::pair<std::string, std::string>>;

class Extensions {
public:
    // {"a":"1","b":"2"}: members in order, string values.
    static std::string ToJson(const OrderedStringMap& map);
    // "LevelStart" -> "level_start"; "Level_Start" -> "level_start"; "" -> "".
    static std::string FormatToLowerWithUnderscore(const std::string& text);
    // "key:value, " per pair, lower case, the trailing ", " kept; empty for an empty map.
    static std::string FormatToLowerStringWithColon(const OrderedStringMap& map);
};

}  // namespace game
