// JsonWriter: writes a record to JSON through its Fields(), keys in Fields() order. What it writes
// reads back through JsonReader to the same values (floats bit for bit). Enumerations are written
// as integers, colours as [r, g, b, a], Ref fields as the path a caller-supplied function gives.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/Reflection.h"

namespace engine {

class JsonWriter final : public FieldVisitor {
public:
    // Names the path of a live Ref target ("Body/Head"); an empty result writes null.
    using ReferencePath = std::function<std::string(const RefBase&)>;

    // Without `referencePath` every Ref field is written as null.
    explicit JsonWriter(ReferencePath referencePath = {});

    nlohmann::ordered_json Write(RecordAccess& record);
    // Takes a non-const record because Fields() is not const; nothing is changed.
    template <Record T>
    nlohmann::ordered_json Write(T& record) {
        detail::RecordAccessOf<T> access(record);
        return Write(access);
    }

    bool IsReading() const override { return false; }
    void Bool(const char* name, bool& value) override;
    void Int(const char* name, int64_t& value, int64_t min, int64_t max) override;
    void Float(const char* name, double& value) override;
    void Float32(const char* name, float& value) override;
    void String(const char* name, std::string& value) override;
    void Enum(const char* name, int64_t& value, const EnumInfo* info) override;
    void Floats(const char* name, float* values, int count) override;
    void ColorValue(const char* name, Color& value) override;
    void Nested(const char* name, RecordAccess& record) override;
    void Array(const char* name, ArrayAccess& array) override;
    void Map(const char* name, MapAccess& map) override;
    void Reference(const char* name, RefBase& ref, const std::type_info& target) override;
    void Asset(const char* name, AssetRefBase& asset) override;

    // The double whose shortest text is the shortest text of `value` and that reads back to it.
    static double FloatForText(float value);

private:
    // The slot a visit writes: a new key of the current object, or the current array/map slot.
    nlohmann::ordered_json& Out(const char* name);

    ReferencePath _referencePath;
    nlohmann::ordered_json* _object = nullptr;
    nlohmann::ordered_json* _slot = nullptr;
    nlohmann::ordered_json _discard;  // target of visits that address nothing
};

template <Record T>
nlohmann::ordered_json WriteRecord(T& record, JsonWriter::ReferencePath referencePath = {}) {
    JsonWriter writer(std::move(referencePath));
    return writer.Write(record);
}

}  // namespace engine
