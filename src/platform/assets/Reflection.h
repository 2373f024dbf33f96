// Field reflection. Every component and configuration record lists its fields once, in
// declaration order, in `void Fields(FieldVisitor& v)`:
//
//     struct GameplaySettings {
//         float runSpeed = 5.f;
//         std::vector<LevelEntry> levels;
//         void Fields(FieldVisitor& v) { v.Field("runSpeed", runSpeed); v.Field("levels", levels); }
//     };
//
// The same list loads JSON (JsonReader), writes it (JsonWriter), validates assets and feeds the
// developer panel. A visitor sees only a handful of primitive shapes; `Field` maps C++ types
// onto them. Inside arrays the element's name is null: the visitor addresses "the current slot".
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/RefTargets.h"

namespace engine {

class FieldVisitor;

template <class T>
concept Record = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

// Names of an enumeration's values, for readers that accept names and for the developer panel.
// Enumerations are stored as integers; specialise EnumNames<E> to also accept names on reading:
//     template <> struct engine::EnumNames<LevelType> {
//         static constexpr std::pair<LevelType, const char*> values[] = {{LevelType::Regular, "Regular"}, ...};
//     };
template <class E>
struct EnumNames;

struct EnumInfo {
    std::vector<std::pair<int64_t, const char*>> values;
    // The name of `value`, or null when the enumeration has no such value.
    const char* NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

template <class E>
const EnumInfo* EnumInfoOf() {
    if constexpr (NamedEnum<E>) {
        static const EnumInfo info = [] {
            EnumInfo i;
            for (const auto& [value, name] : EnumNames<E>::values) {
                i.values.emplace_back(static_cast<int64_t>(value), name);
            }
            return i;
        }();
        return &info;
    } else {
        return nullptr;
    }
}

// Access to a nested record, type-erased for the visitor.
class RecordAccess {
public:
    virtual ~RecordAccess() = default;
    virtual void Visit(FieldVisitor& visitor) = 0;
};

// Access to a sequence, type-erased for the visitor.
class ArrayAccess {
public:
    virtual ~ArrayAccess() = default;
    virtual size_t Size() const = 0;
    virtual void Resize(size_t size) = 0;
    // Visits element `index` as a field with a null name.
    virtual void VisitElement(size_t index, FieldVisitor& visitor) = 0;
};

// Access to a string-keyed map, type-erased for the visitor.
class MapAccess {
public:
    virtual ~MapAccess() = default;
    virtual std::vector<std::string> Keys() const = 0;
    // Visits the value under `key` (created when absent) as a field with a null name.
    virtual void VisitValue(const std::string& key, FieldVisitor& visitor) = 0;
    // Removes `key`; readers use it so that the map holds exactly the keys of the data.
    virtual void Erase(const std::string& key) = 0;
};

// A field naming another asset by resource path ("Gameplay/Levels/Level 1").
// The typed form, AssetRef<T>, lives in platform/assets/Resources.h.
class AssetRefBase {
public:
    virtual ~AssetRefBase() = default;
    std::string path;  // empty: no asset
    // What kind of asset it must be, for error messages ("object template", "audio clip", ...).
    virtual const char* KindName() const = 0;
    // Checks that the asset exists and loads as its kind; appends problems to `errors`.
    virtual bool Check(std::vector<std::string>& errors) const = 0;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // The front door: maps any supported C++ type onto the primitive visits below.
    template <class T>
    void Field(const char* name, T& value);

    // True for visitors that change values (readers); false for writers and validators.
    virtual bool IsReading() const = 0;

    // Primitive shapes. `name` is null for array elements and map values.
    virtual void Bool(const char* name, bool& value) = 0;
    virtual void Int(const char* name, int64_t& value, int64_t min, int64_t max) = 0;
    virtual void Float(const char* name, double& value) = 0;
    // Single-precision fields. The default widens to Float(); writers override it to print the
    // shortest text that reads back to the same float (0.1, not 0.10000000149011612).
    virtual void Float32(const char* name, float& value) {
        double v = value;
        Float(name, v);
        value = static_cast<float>(v);
    }
    virtual void String(const char* name, std::string& value) = 0;
    // `info` is null for enumerations without names; values are stored as integers.
    virtual void Enum(const char* name, int64_t& value, const EnumInfo* info) = 0;
    // Vectors (2, 3 or 4 components) and Euler angles in degrees (3 components).
    virtual void Floats(const char* name, float* values, int count) = 0;
    virtual void ColorValue(const char* name, Color& value) = 0;
    virtual void Nested(const char* name, RecordAccess& record) = 0;
    virtual void Array(const char* name, ArrayAccess& array) = 0;
    virtual void Map(const char* name, MapAccess& map) = 0;
    // A reference to another object of the same template or scene, stored as a path ("Body/Head").
    // `target` is the type the reference must resolve to (an object or a component type).
    virtual void Reference(const char* name, RefBase& ref, const std::type_info& target) = 0;
    virtual void Asset(const char* name, AssetRefBase& asset) = 0;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class R>
class RecordAccessOf final : public RecordAccess {
public:
    explicit RecordAccessOf(R& r) : _r(r) {}
    void Visit(FieldVisitor& v) override { _r.Fields(v); }

private:
    R& _r;
};

template <class V>
class ArrayAccessOf final : public ArrayAccess {
public:
    explicit ArrayAccessOf(V& v) : _v(v) {}
    size_t Size() const override { return _v.size(); }
    void Resize(size_t n) override { _v.resize(n); }
    void VisitElement(size_t i, FieldVisitor& v) override {
        if constexpr (std::is_same_v<typename V::value_type, bool>) {
            bool b = _v[i];
            v.Field(nullptr, b);
            _v[i] = b;
        } else {
            v.Field(nullptr, _v[i]);
        }
    }

private:
    V& _v;
};

template <class M>
class MapAccessOf final : public MapAccess {
public:
    explicit MapAccessOf(M& m) : _m(m) {}
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [k, _] : _m) keys.push_back(k);
        return keys;
    }
    void VisitValue(const std::string& key, FieldVisitor& v) override { v.Field(nullptr, _m[key]); }
    void Erase(const std::string& key) override { _m.erase(key); }

private:
    M& _m;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

}  // namespace detail

template <class T>
void FieldVisitor::Field(const char* name, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        Bool(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        int64_t v = static_cast<int64_t>(value);
        Enum(name, v, EnumInfoOf<T>());
        value = static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T>) {
        int64_t v = static_cast<int64_t>(value);
        constexpr uintmax_t kMax =
            static_cast<uintmax_t>(std::numeric_limits<T>::max()) < static_cast<uintmax_t>(INT64_MAX)
                ? static_cast<uintmax_t>(std::numeric_limits<T>::max())
                : static_cast<uintmax_t>(INT64_MAX);
        Int(name, v, static_cast<int64_t>(std::numeric_limits<T>::min()), static_cast<int64_t>(kMax));
        value = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        Float32(name, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = static_cast<double>(value);
        Float(name, v);
        value = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        String(name, value);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        Floats(name, &value.x, 2);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        Floats(name, &value.x, 3);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        Floats(name, &value.x, 4);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        // Authored and stored as Euler degrees.
        Vector3 euler = QuatToEuler(value);
        Floats(name, &euler.x, 3);
        if (IsReading()) value = EulerToQuat(euler);
    } else if constexpr (std::is_same_v<T, Color>) {
        ColorValue(name, value);
    } else if constexpr (detail::IsRef<T>::value) {
        RefTargets::Ensure<typename detail::IsRef<T>::Target>();
        Reference(name, value, typeid(typename detail::IsRef<T>::Target));
    } else if constexpr (std::is_base_of_v<AssetRefBase, T>) {
        Asset(name, value);
    } else if constexpr (detail::IsVector<T>::value) {
        detail::ArrayAccessOf<T> access(value);
        Array(name, access);
    } else if constexpr (detail::IsStringMap<T>::value) {
        detail::MapAccessOf<T> access(value);
        Map(name, access);
    } else if constexpr (Record<T>) {
        detail::RecordAccessOf<T> access(value);
        Nested(name, access);
    } else {
        static_assert(sizeof(T) == 0, "FieldVisitor::Field: unsupported field type; give it Fields()");
    }
}

}  // namespace engine
