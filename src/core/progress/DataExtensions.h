// DataExtensions: records to JSON text and back, in the stored form (keys in field order,
// enumerations as integers). Reading reports every problem instead of throwing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/JsonReader.h"
#include "platform/assets/JsonWriter.h"

namespace game::DataExtensions {

template <engine::Record T>
std::string ToJson(T& record) {
    return engine::WriteRecord(record).dump();
}

// The record read from `json` field by field: a field whose value has the wrong type keeps its
// default and is reported in `problems`, and every other field keeps what was read. None only
// when the text is not JSON or not an object.
template <engine::Record T>
std::optional<T> ToDeserializedFieldByField(const std::string& json, std::vector<std::string>& problems,
                                            const std::string& label = "Progress") {
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        problems.push_back(label + ": not valid JSON");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        problems.push_back(label + ": expected a JSON object");
        return std::nullopt;
    }
    T record;
    engine::JsonReadOptions options;
    options.allowUnknownFields = true;
    std::vector<std::string> errors = engine::ReadRecord(parsed, record, label, options);
    problems.insert(problems.end(), errors.begin(), errors.end());
    return record;
}

// The record read from `json`, or none with the reasons in `problems` when the text is not
// JSON, not an object, or holds a value of the wrong type. Keys the record does not have are
// passed over: a text from another version of the game still reads.
template <engine::Record T>
std::optional<T> ToDeserialized(const std::string& json, std::vector<std::string>& problems,
                                const std::string& label = "Progress") {
    const size_t known = problems.size();
    std::optional<T> record = ToDeserializedFieldByField<T>(json, problems, label);
    if (problems.size() != known) return std::nullopt;
    return record;
}

}  // namespace game::DataExtensions
