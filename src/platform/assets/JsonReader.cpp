// JsonReader: JSON values into reflected fields, one message per problem.
#include "platform/assets/JsonReader.h"

#include <cmath>
#include <utility>

#include "platform/assets/AssetErrors.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Largest magnitude that still rounds to a finite float: half an ulp above FLT_MAX. The shortest
// text of FLT_MAX ("3.4028235e+38") reads as a double just above FLT_MAX, so FLT_MAX itself is
// too strict a bound.
constexpr double kFloatLimit = 0x1.ffffffp127;

enum class IntegerRead { Ok, NotNumber, NotIntegral, OutOfRange };

// Accepts any JSON number with a whole value that fits int64_t, so 3.0 reads as 3 while 2.5 is
// NotIntegral. `out` is written only on Ok.
IntegerRead ToInteger(const Json& v, int64_t& out) {
    // Must come before the is_number_integer test, which is also true for unsigned values; a
    // number above INT64_MAX would otherwise wrap to a negative one.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT64_MAX)) return IntegerRead::OutOfRange;
        out = static_cast<int64_t>(u);
        return IntegerRead::Ok;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return IntegerRead::Ok;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!(d == std::floor(d))) return IntegerRead::NotIntegral;  // also NaN
        // -2^63 is exact as a double; 2^63 is the first value past INT64_MAX.
        if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return IntegerRead::OutOfRange;
        out = static_cast<int64_t>(d);
        return IntegerRead::Ok;
    }
    return IntegerRead::NotNumber;
}

// A value as it appears in the file, for messages; never throws on bad UTF-8.
std::string Show(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string RangeText(int64_t min, int64_t max) { return "[" + std::to_string(min) + ", " + std::to_string(max) + "]"; }

std::string EnumChoices(const EnumInfo& info) {
    std::string text;
    for (const auto& [value, name] : info.values) {
        if (!text.empty()) text += ", ";
        text += name;
        text += " (" + std::to_string(value) + ")";
    }
    return text;
}

// The bound is exclusive, because a value exactly at the limit lies halfway and rounds to
// infinity.
bool FitsFloat(double d) { return std::isfinite(d) && std::fabs(d) < kFloatLimit; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two hex digits per channel after the '#': "#FF8000" gives 255/255, 128/255 and 0. With
// seven characters the loop stops after three channels and alpha keeps its default of 1. `out` is
// untouched on failure.
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

const char* const kColorExpected = "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]";

}  // namespace

JsonReader::JsonReader(std::string file, const nlohmann::json& json, JsonReadOptions options)
    : _file(std::move(file)), _root(json), _options(std::move(options)) {}

void JsonReader::Read(RecordAccess& record) {
    if (!_root.is_object()) {
        Error(_options.pathPrefix, "expected an object");
        return;
    }
    ReadObject(_root, _options.pathPrefix, record, /*top=*/true);
}

void JsonReader::Error(const std::string& path, const std::string& problem) {
    _errors.push_back(ErrorLine(_file, path, problem));
}

// Resolves where the next value comes from and what path its errors carry. A null name means the
// current array element or map value; otherwise the key is looked up in the current object. A
// missing key gives null, which the field methods take as "leave the value as it is", so defaults
// survive.
const nlohmann::json* JsonReader::Find(const char* name, std::string& path) {
    if (!name) {
        path = _slotPath;
        return _slot;
    }
    path = FieldPathJoin(_objectPath, name);
    if (!_object) return nullptr;
    // Recorded even when the key is absent; ReadObject compares the object's keys with this set to
    // find unknown fields.
    _seen.emplace(name);
    const auto it = _object->find(name);
    return it == _object->end() ? nullptr : &*it;
}

// Reads one object by letting the record visit its fields with this reader, each of which calls
// back into Find. The current object, seen keys and slot are swapped out for the visit and put
// back afterwards, so nested objects can recurse through here without disturbing the outer one.
void JsonReader::ReadObject(const nlohmann::json& object, const std::string& path, RecordAccess& record, bool top) {
    const nlohmann::json* savedObject = std::exchange(_object, &object);
    std::string savedPath = std::exchange(_objectPath, path);
    std::set<std::string, std::less<>> savedSeen = std::exchange(_seen, {});
    // Cleared so that a null name inside this object cannot pick up the element that holds the
    // object.
    const nlohmann::json* savedSlot = std::exchange(_slot, nullptr);
    std::string savedSlotPath = std::exchange(_slotPath, {});

    record.Visit(*this);

    // Runs after the visit, when `_seen` holds the names the record asked for. Ignored keys are
    // excused at the top level only; the same key in a nested object is still an error.
    for (const auto& [key, _] : object.items()) {
        if (_seen.count(key) || _options.allowUnknownFields) continue;
        if (top) {
            bool ignored = false;
            for (const std::string& k : _options.ignoredKeys) ignored = ignored || k == key;
            if (ignored) continue;
        }
        Error(FieldPathJoin(path, key), "unknown field");
    }

    _object = savedObject;
    _objectPath = std::move(savedPath);
    _seen = std::move(savedSeen);
    _slot = savedSlot;
    _slotPath = std::move(savedSlotPath);
}

void JsonReader::Bool(const char* name, bool& value) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (!v->is_boolean()) return Error(path, "expected true or false");
    value = v->get<bool>();
}

// The limits are inclusive, and a rejected value leaves the field unchanged. A number too large
// for int64_t gets the same range message as one that merely misses the field's limits.
void JsonReader::Int(const char* name, int64_t& value, int64_t min, int64_t max) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    int64_t read = 0;
    switch (ToInteger(*v, read)) {
        case IntegerRead::NotNumber: return Error(path, "expected an integer");
        case IntegerRead::NotIntegral: return Error(path, "expected an integer, got " + Show(*v));
        case IntegerRead::OutOfRange: return Error(path, Show(*v) + " is out of range " + RangeText(min, max));
        case IntegerRead::Ok: break;
    }
    if (read < min || read > max) return Error(path, Show(*v) + " is out of range " + RangeText(min, max));
    value = read;
}

void JsonReader::Float(const char* name, double& value) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (!v->is_number()) return Error(path, "expected a number");
    value = v->get<double>();
}

void JsonReader::Float32(const char* name, float& value) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (!v->is_number()) return Error(path, "expected a number");
    const double d = v->get<double>();
    // Checked while still a double, because converting an out-of-range value to float is undefined
    // in C++.
    if (!FitsFloat(d)) return Error(path, Show(*v) + " is out of range for a float");
    value = static_cast<float>(d);
}

void JsonReader::String(const char* name, std::string& value) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (!v->is_string()) return Error(path, "expected a string");
    value = v->get<std::string>();
}

// Takes either a value's name or its number, and a number must belong to a listed value. Without
// enum info there is nothing to check against, so any integer that fits int64_t is accepted.
void JsonReader::Enum(const char* name, int64_t& value, const EnumInfo* info) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (!info) {
        int64_t read = 0;
        if (ToInteger(*v, read) != IntegerRead::Ok) return Error(path, "expected an integer");
        value = read;
        return;
    }
    if (v->is_string()) {
        const auto& text = v->get_ref<const std::string&>();
        if (const auto found = info->ValueOf(text)) {
            value = *found;
            return;
        }
        return Error(path, "unknown value " + Show(*v) + "; expected one of " + EnumChoices(*info));
    }
    int64_t read = 0;
    switch (ToInteger(*v, read)) {
        case IntegerRead::Ok:
            if (!info->NameOf(read)) {
                return Error(path, "unknown value " + Show(*v) + "; expected one of " + EnumChoices(*info));
            }
            value = read;
            return;
        case IntegerRead::NotIntegral:
        case IntegerRead::OutOfRange:
            return Error(path, "unknown value " + Show(*v) + "; expected one of " + EnumChoices(*info));
        case IntegerRead::NotNumber: return Error(path, "expected one of " + EnumChoices(*info));
    }
}

// Checks the shape, then the range of every element, and only then writes, so a bad element never
// leaves `values` half updated. A wrong length or a non-number is reported against the whole
// array, an out-of-range number against its own index.
void JsonReader::Floats(const char* name, float* values, int count) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    const std::string expected = "expected an array of " + std::to_string(count) + " numbers";
    if (!v->is_array() || v->size() != static_cast<size_t>(count)) return Error(path, expected);
    for (const Json& element : *v) {
        if (!element.is_number()) return Error(path, expected);
    }
    for (int i = 0; i < count; ++i) {
        const Json& element = (*v)[static_cast<size_t>(i)];
        if (!FitsFloat(element.get<double>())) {
            return Error(FieldPathIndex(path, static_cast<size_t>(i)), Show(element) + " is out of range for a float");
        }
    }
    for (int i = 0; i < count; ++i) values[i] = static_cast<float>((*v)[static_cast<size_t>(i)].get<double>());
}

// Array components are fractions from 0 to 1, unlike the 0 to 255 of hex digits: [1, 0.5, 0] is a
// valid opaque orange, while [255, 128, 0] is an error. The colour is assigned only once all
// components have passed.
void JsonReader::ColorValue(const char* name, Color& value) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (v->is_string()) {
        if (!ParseHexColor(v->get_ref<const std::string&>(), value)) Error(path, kColorExpected);
        return;
    }
    if (!v->is_array() || (v->size() != 3 && v->size() != 4)) return Error(path, kColorExpected);
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i < v->size(); ++i) {
        const Json& element = (*v)[i];
        if (!element.is_number()) return Error(path, kColorExpected);
        const double d = element.get<double>();
        // Written as a negated range test so that NaN, which fails both comparisons, is rejected
        // too.
        if (!(d >= 0.0 && d <= 1.0)) return Error(path, "colour components must be between 0 and 1");
        channels[i] = static_cast<float>(d);
    }
    value = Color(channels[0], channels[1], channels[2], channels[3]);
}

void JsonReader::Nested(const char* name, RecordAccess& record) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (!v->is_object()) return Error(path, "expected an object");
    ReadObject(*v, path, record, /*top=*/false);
}

// Resizes the target to the file's length, then points the slot at each element in turn while the
// array visits it. A value that is not an array is reported before the target is resized.
void JsonReader::Array(const char* name, ArrayAccess& array) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (!v->is_array()) return Error(path, "expected an array");
    array.Resize(v->size());
    // Saved because arrays can nest: for an array of arrays the inner call finds its value through
    // the outer slot, and the outer loop needs its own state back. An inner error path then reads
    // like `rows[2][0]`.
    const Json* savedSlot = _slot;
    std::string savedSlotPath = std::move(_slotPath);
    for (size_t i = 0; i < v->size(); ++i) {
        _slot = &(*v)[i];
        _slotPath = FieldPathIndex(path, i);
        array.VisitElement(i, *this);
    }
    _slot = savedSlot;
    _slotPath = std::move(savedSlotPath);
}

// Makes the map follow the file: keys absent from the JSON object are erased first, then each key
// in the file is visited with the slot set to its value. An empty object therefore empties the
// map, whereas a missing field leaves it alone.
void JsonReader::Map(const char* name, MapAccess& map) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (!v->is_object()) return Error(path, "expected an object");
    for (const std::string& key : map.Keys()) {
        if (!v->contains(key)) map.Erase(key);
    }
    const Json* savedSlot = _slot;
    std::string savedSlotPath = std::move(_slotPath);
    for (const auto& [key, element] : v->items()) {
        _slot = &element;
        _slotPath = FieldPathJoin(path, key);
        map.VisitValue(key, *this);
    }
    _slot = savedSlot;
    _slotPath = std::move(savedSlotPath);
}

// Null and the empty string both reset the reference at once. Any other path is only queued with
// its expected type and field path, for the caller to resolve after reading.
void JsonReader::Reference(const char* name, RefBase& ref, const std::type_info& target) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (v->is_null() || (v->is_string() && v->get_ref<const std::string&>().empty())) {
        ref.Reset();
        return;
    }
    if (!v->is_string()) return Error(path, "expected a path string or null");
    // Stores the address of `ref`, so the object holding it must not move or be destroyed before
    // the pending entries are resolved.
    _pending.push_back({&ref, v->get<std::string>(), &target, path});
}

void JsonReader::Asset(const char* name, AssetRefBase& asset) {
    std::string path;
    const Json* v = Find(name, path);
    if (!v) return;
    if (v->is_null()) {
        asset.path.clear();
        return;
    }
    if (!v->is_string()) return Error(path, "expected a resource path string or null");
    asset.path = v->get<std::string>();
    // The path is already stored at this point, so a failed check adds errors but does not undo
    // the assignment. Each problem is reported under this field's path.
    if (_options.checkAssets && !asset.path.empty()) {
        std::vector<std::string> problems;
        asset.Check(problems);
        for (const std::string& problem : problems) Error(path, problem);
    }
}

namespace {

// Adapts a plain callback to the RecordAccess interface, so loose fields go through the same
// object reading and unknown-key checks as a record. An empty callback visits nothing.
class FieldsAccess final : public RecordAccess {
public:
    explicit FieldsAccess(const std::function<void(FieldVisitor&)>& fields) : _fields(fields) {}
    void Visit(FieldVisitor& visitor) override {
        if (_fields) _fields(visitor);
    }

private:
    // Held by reference, so the function must outlive this adapter.
    const std::function<void(FieldVisitor&)>& _fields;
};

}  // namespace

// Reads one JSON object through a temporary reader and appends its results to the caller's lists,
// keeping what they already hold. Fields that read correctly keep their new values even when
// others fail, so callers have to look at `errors` to know whether the read was complete.
void ReadFieldsInto(const nlohmann::json& json, const std::function<void(FieldVisitor&)>& fields,
                    const std::string& file, const std::string& pathPrefix, std::vector<std::string>& errors,
                    std::vector<PendingReference>* pending, JsonReadOptions options) {
    // Overrides any prefix already set in `options`.
    options.pathPrefix = pathPrefix;
    JsonReader reader(file, json, std::move(options));
    FieldsAccess access(fields);
    reader.Read(access);
    for (std::string& line : reader.TakeErrors()) errors.push_back(std::move(line));
    // With a null `pending` the queued references are dropped, and the fields they came from keep
    // their earlier targets.
    if (pending) {
        for (PendingReference& p : reader.TakePendingReferences()) pending->push_back(std::move(p));
    }
}

}  // namespace engine
