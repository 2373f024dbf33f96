// JsonWriter: reflected fields into ordered JSON.
#include "platform/assets/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

JsonWriter::JsonWriter(ReferencePath referencePath) : _referencePath(std::move(referencePath)) {}

// Widening 0.1f directly gives 0.10000000149011612. Here to_chars yields "0.1", which reads back
// as the double 0.1, and that narrows to the same float, so 0.1 is returned.
double JsonWriter::FloatForText(float value) {
    // Infinities and NaN have no JSON number form, so they skip the text round trip.
    if (!std::isfinite(value)) return value;
    // The shortest decimal text of the float, read back as a double: the JSON dump of that double
    // is then the short text. Reading text as double and then narrowing can in rare cases round
    // differently from reading it as float, so keep the exact value when that happens.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    if (written.ec != std::errc{}) return value;
    double shortest = 0.0;
    const auto read = std::from_chars(text, written.ptr, shortest);
    if (read.ec != std::errc{} || static_cast<float>(shortest) != value) return value;
    return shortest;
}

// Reentrant, because Nested calls it in the middle of an outer visit. Both cursors are saved and
// put back, so the outer record carries on where it stopped.
OrderedJson JsonWriter::Write(RecordAccess& record) {
    OrderedJson out = OrderedJson::object();
    OrderedJson* savedObject = std::exchange(_object, &out);
    // Cleared so that a null-named visit made directly by this record cannot overwrite the outer
    // array or map slot.
    OrderedJson* savedSlot = std::exchange(_slot, nullptr);
    record.Visit(*this);
    _object = savedObject;
    _slot = savedSlot;
    return out;
}

// The reference is for immediate assignment: ordered_json keeps its keys in a vector, so adding
// another key can move the values.
OrderedJson& JsonWriter::Out(const char* name) {
    if (name) {
        if (_object) return (*_object)[name];
    } else if (_slot) {
        return *_slot;
    }
    return _discard;
}

void JsonWriter::Bool(const char* name, bool& value) { Out(name) = value; }

void JsonWriter::Int(const char* name, int64_t& value, int64_t, int64_t) { Out(name) = value; }

void JsonWriter::Float(const char* name, double& value) { Out(name) = value; }

void JsonWriter::Float32(const char* name, float& value) { Out(name) = FloatForText(value); }

void JsonWriter::String(const char* name, std::string& value) { Out(name) = value; }

void JsonWriter::Enum(const char* name, int64_t& value, const EnumInfo*) { Out(name) = value; }

void JsonWriter::Floats(const char* name, float* values, int count) {
    OrderedJson array = OrderedJson::array();
    for (int i = 0; i < count; ++i) array.push_back(FloatForText(values[i]));
    Out(name) = std::move(array);
}

void JsonWriter::ColorValue(const char* name, Color& value) {
    Out(name) = OrderedJson::array(
        {FloatForText(value.r), FloatForText(value.g), FloatForText(value.b), FloatForText(value.a)});
}

void JsonWriter::Nested(const char* name, RecordAccess& record) {
    OrderedJson nested = Write(record);
    Out(name) = std::move(nested);
}

void JsonWriter::Array(const char* name, ArrayAccess& array) {
    OrderedJson out = OrderedJson::array();
    const size_t size = array.Size();
    // Every slot exists before the first visit, so the array does not grow while _slot points into
    // it. A slot that its visit leaves unwritten stays null.
    for (size_t i = 0; i < size; ++i) out.emplace_back();
    OrderedJson* savedSlot = _slot;
    for (size_t i = 0; i < size; ++i) {
        _slot = &out[i];
        array.VisitElement(i, *this);
    }
    // Must come before Out(name). For [[1,2],[3]] the inner call has a null name, and Out has to
    // return the outer element, not the last slot of the inner array.
    _slot = savedSlot;
    Out(name) = std::move(out);
}

void JsonWriter::Map(const char* name, MapAccess& map) {
    OrderedJson out = OrderedJson::object();
    OrderedJson* savedSlot = _slot;
    for (const std::string& key : map.Keys()) {
        // Taken afresh for each key, since inserting a key can move the earlier values.
        _slot = &out[key];
        map.VisitValue(key, *this);
    }
    _slot = savedSlot;
    Out(name) = std::move(out);
}

void JsonWriter::Reference(const char* name, RefBase& ref, const std::type_info&) {
    std::string path;
    // An unset reference never reaches the callback; its path stays empty and is written as null.
    if (_referencePath && ref.GetObject()) path = _referencePath(ref);
    if (path.empty()) {
        Out(name) = nullptr;
    } else {
        Out(name) = std::move(path);
    }
}

void JsonWriter::Asset(const char* name, AssetRefBase& asset) {
    if (asset.path.empty()) {
        Out(name) = nullptr;
    } else {
        Out(name) = asset.path;
    }
}

}  // namespace engine
