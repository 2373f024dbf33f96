// JsonReader: fills a record from a JSON object through its Fields(), collecting every problem as
// a `file: field.path: problem` line instead of stopping at the first. A missing key keeps the
// field's default; a bad value keeps it too and adds a line. Use ReadRecord() for plain records.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Reflection.h"

namespace engine {

struct JsonReadOptions {
    // Also check every AssetRef field: the asset exists and loads as its kind without problems.
    // The asset checker turns this on; the game does not (assets load lazily).
    bool checkAssets = false;
    // Prepended to every field path, for records read from inside a larger file
    // ("children[2].components[0]").
    std::string pathPrefix;
    // Keys of the top-level object that the caller handles itself, so not "unknown field"
    // (a component's "type" beside its fields).
    std::vector<std::string> ignoredKeys;
    // Keys no field claims are passed over instead of reported: for data written by other
    // versions of the game (saved progress), where an extra key is not a fault.
    bool allowUnknownFields = false;
};

// A Ref field whose data named a path. Only whoever builds the object tree can resolve it, so
// the reader hands these over (TakePendingReferences) instead of touching the Ref.
struct PendingReference {
    RefBase* ref = nullptr;
    std::string path;
    const std::type_info* target = nullptr;
    std::string fieldPath;
};

class JsonReader final : public FieldVisitor {
public:
    // `file` labels the messages; `json` must outlive the reader.
    JsonReader(std::string file, const nlohmann::json& json, JsonReadOptions options = {});
    JsonReader(std::string file, nlohmann::json&& json, JsonReadOptions options = {}) = delete;

    // Reads the whole value, which must be an object, into `record`.
    void Read(RecordAccess& record);
    template <Record T>
    void Read(T& record) {
        detail::RecordAccessOf<T> access(record);
        Read(access);
    }

    const std::vector<std::string>& Errors() const { return _errors; }
    std::vector<std::string> TakeErrors() { return std::move(_errors); }
    std::vector<PendingReference> TakePendingReferences() { return std::move(_pending); }

    bool IsReading() const override { return true; }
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

private:
    // The value a visit addresses (a key of the current object, or the current array slot or map
    // value when `name` is null), with its field path; null when the key is absent.
    const nlohmann::json* Find(const char* name, std::string& path);
    void ReadObject(const nlohmann::json& object, const std::string& path, RecordAccess& record, bool top);
    void Error(const std::string& path, const std::string& problem);

    std::string _file;
    const nlohmann::json& _root;
    JsonReadOptions _options;
    std::vector<std::string> _errors;
    std::vector<PendingReference> _pending;

    const nlohmann::json* _object = nullptr;  // the object whose record is being visited
    std::string _objectPath;
    std::set<std::string, std::less<>> _seen;  // keys of _object that a field claimed
    const nlohmann::json* _slot = nullptr;     // what a null-named visit addresses
    std::string _slotPath;
};

// Reads `json` into `record` and returns the problems (empty when clean). References are not
// resolved; use JsonReader directly for records that hold Ref fields.
template <Record T>
std::vector<std::string> ReadRecord(const nlohmann::json& json, T& record, std::string file,
                                    JsonReadOptions options = {}) {
    JsonReader reader(std::move(file), json, std::move(options));
    reader.Read(record);
    return reader.TakeErrors();
}

// Reads `json` into whatever fields `fields` lists (a component's, a node header's), with field
// paths under `pathPrefix`; appends problems to `errors` and, when `pending` is given, the Ref
// fields to resolve (otherwise those are left alone).
void ReadFieldsInto(const nlohmann::json& json, const std::function<void(FieldVisitor&)>& fields,
                    const std::string& file, const std::string& pathPrefix, std::vector<std::string>& errors,
                    std::vector<PendingReference>* pending, JsonReadOptions options = {});

}  // namespace engine
