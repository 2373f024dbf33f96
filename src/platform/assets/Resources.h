// Resources: the content store. An asset is named by its resource path under the content root
// ("Gameplay/_GlobalSettings/Meta Settings" is ROOT/Gameplay/_GlobalSettings/Meta Settings.json),
// loaded once per (type, path) and kept until Unload/Clear. AssetRef<T> is a field naming one.
//
//     const MetaSettings* meta = Resources::Load<MetaSettings>("Gameplay/_GlobalSettings/Meta Settings");
//
// Records (types with Fields()) load through JsonReader; other kinds specialise ResourceLoader<T>.
// Problems are `file: field.path: problem` lines: logged once by Load, returned by TryLoad and
// Validate (the asset checker's entry point).
#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/JsonReader.h"
#include "platform/assets/Reflection.h"

namespace engine {

// How a T is made from its file's JSON. The default reads records; other modules specialise it:
//     template <> struct ResourceLoader<SceneAsset> {
//         static std::unique_ptr<SceneAsset> Load(const nlohmann::json& json, const std::string& file,
//                                                 std::vector<std::string>& errors);
//         // Optional: every problem, for the asset checker (Load is used when absent).
//         static void Check(const nlohmann::json& json, const std::string& file, std::vector<std::string>& errors);
//     };
// `file` labels the messages; Load appends one line per problem and returns null only when the
// asset is unusable.
template <class T>
struct ResourceLoader {
    static std::unique_ptr<T> Load(const nlohmann::json& json, const std::string& file,
                                   std::vector<std::string>& errors) {
        static_assert(Record<T>, "Resources: give the type Fields() or specialise ResourceLoader<T>");
        auto value = std::make_unique<T>();
        std::vector<std::string> problems = ReadRecord(json, *value, file);
        errors.insert(errors.end(), problems.begin(), problems.end());
        return value;
    }
    // Also checks that every AssetRef field names an asset that loads cleanly.
    static void Check(const nlohmann::json& json, const std::string& file, std::vector<std::string>& errors) {
        static_assert(Record<T>, "Resources: give the type Fields() or specialise ResourceLoader<T>");
        T value;
        JsonReadOptions options;
        options.checkAssets = true;
        std::vector<std::string> problems = ReadRecord(json, value, file, std::move(options));
        errors.insert(errors.end(), problems.begin(), problems.end());
    }
};

// The kind of asset T is, for messages: T::kAssetKind when T has one, else "asset". Specialise for
// types that cannot carry the constant.
template <class T>
struct AssetKind {
    static const char* Name() {
        if constexpr (requires {
                          { T::kAssetKind } -> std::convertible_to<const char*>;
                      }) {
            return T::kAssetKind;
        } else {
            return "asset";
        }
    }
};

class Resources {
public:
    // The content root; "" (the default until the app sets it) is the working directory.
    // Changing it drops the cache.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // The asset at `path`, loaded on first use and cached; the address stays valid until
    // Unload/Clear/SetRoot. Null when the path is invalid, the file is missing or unreadable, or
    // the loader gave up; problems are logged once (spdlog::error), the first time.
    template <class T>
    static const T* Load(const std::string& path);
    // As Load, but appends the problems of the (cached) load to `errors` instead of logging.
    template <class T>
    static const T* TryLoad(const std::string& path, std::vector<std::string>& errors);
    // Reads the file afresh and returns every problem, including AssetRef fields naming missing
    // or broken assets. Empty when the asset is clean. Not cached.
    template <class T>
    static std::vector<std::string> Validate(const std::string& path);

    static bool Exists(const std::string& path);
    // Drops the cached assets at `path` (of every type) or all of them; their addresses dangle.
    static void Unload(const std::string& path);
    static void Clear();
    // Changes whenever cached addresses may have been dropped.
    static uint64_t Generation();

    // Resource paths of every .json file under `folder` ("" for all), sorted.
    static std::vector<std::string> List(const std::string& folder = {});
    // The raw JSON of the file at `path`, uncached. False (and a line in `errors`) on failure.
    static bool ReadJson(const std::string& path, nlohmann::json& json, std::vector<std::string>& errors);

    // A resource path stays inside the content root: relative, '/' separators, no empty, "." or
    // ".." parts, no backslashes or control characters.
    static bool IsValidPath(std::string_view path, std::string* problem = nullptr);
    // "Levels/Level 1" -> "Levels/Level 1.json", the label of its messages.
    static std::string FileLabel(const std::string& path);
    static std::filesystem::path FilePath(const std::string& path);

private:
    struct Entry {
        std::shared_ptr<void> object;
        std::vector<std::string> errors;
        bool loading = false;  // set while its loader runs, to catch assets that load themselves
        bool logged = false;
    };
    struct Store;
    static Store& TheStore();

    // The entry for (type, path); `created` is true when it is new and must be filled.
    static Entry& FindOrAdd(std::type_index type, const std::string& path, bool& created);
    template <class T>
    static Entry& Acquire(const std::string& path);
    static void LogOnce(Entry& entry);
    static void LogLine(const std::string& line);
    static std::string CycleError(const std::string& path);
    static std::string LoaderFailure(const std::string& path, const std::exception& e);
};

template <class T>
Resources::Entry& Resources::Acquire(const std::string& path) {
    bool created = false;
    Entry& entry = FindOrAdd(typeid(T), path, created);
    if (!created) return entry;
    entry.loading = true;

    std::vector<std::string> errors;
    std::shared_ptr<void> object;
    nlohmann::json json;
    if (ReadJson(path, json, errors)) {
        // A loader that throws on odd data must not take the game down with it.
        try {
            object = ResourceLoader<T>::Load(json, FileLabel(path), errors);
        } catch (const std::exception& e) {
            errors.push_back(LoaderFailure(path, e));
        }
    }

    // Looked up again: a loader that loads other assets may also have cleared the cache.
    Entry& done = FindOrAdd(typeid(T), path, created);
    done.object = std::move(object);
    done.errors = std::move(errors);
    done.loading = false;
    return done;
}

template <class T>
const T* Resources::Load(const std::string& path) {
    Entry& entry = Acquire<T>(path);
    if (entry.loading) {
        LogLine(CycleError(path));
        return nullptr;
    }
    LogOnce(entry);
    return static_cast<const T*>(entry.object.get());
}

template <class T>
const T* Resources::TryLoad(const std::string& path, std::vector<std::string>& errors) {
    Entry& entry = Acquire<T>(path);
    if (entry.loading) {
        errors.push_back(CycleError(path));
        return nullptr;
    }
    errors.insert(errors.end(), entry.errors.begin(), entry.errors.end());
    return static_cast<const T*>(entry.object.get());
}

template <class T>
std::vector<std::string> Resources::Validate(const std::string& path) {
    std::vector<std::string> errors;
    nlohmann::json json;
    if (!ReadJson(path, json, errors)) return errors;
    const std::string file = FileLabel(path);
    try {
        if constexpr (requires { ResourceLoader<T>::Check(json, file, errors); }) {
            ResourceLoader<T>::Check(json, file, errors);
        } else {
            ResourceLoader<T>::Load(json, file, errors);
        }
    } catch (const std::exception& e) {
        errors.push_back(LoaderFailure(path, e));
    }
    return errors;
}

// A field naming an asset of type T by resource path. Stored in JSON as the path string.
template <class T>
class AssetRef : public AssetRefBase {
public:
    AssetRef() = default;
    explicit AssetRef(std::string assetPath) { path = std::move(assetPath); }

    // The asset, loaded through Resources; null when there is none or it cannot be loaded.
    const T* Get() const {
        if (path.empty()) return nullptr;
        const uint64_t generation = Resources::Generation();
        if (_cacheGeneration != generation || _cachePath != path) {
            _cached = Resources::Load<T>(path);
            _cachePath = path;
            _cacheGeneration = generation;
        }
        return _cached;
    }
    bool Empty() const { return path.empty(); }

    const char* KindName() const override { return AssetKind<T>::Name(); }

    // An empty path passes (no asset); otherwise the file must exist and load without problems.
    bool Check(std::vector<std::string>& errors) const override {
        if (path.empty()) return true;
        const std::string kind = KindName();
        std::string problem;
        if (!Resources::IsValidPath(path, &problem)) {
            errors.push_back("invalid " + kind + " path \"" + path + "\": " + problem);
            return false;
        }
        if (!Resources::Exists(path)) {
            errors.push_back("no such " + kind + " \"" + path + "\"");
            return false;
        }
        const size_t before = errors.size();
        const T* asset = Resources::TryLoad<T>(path, errors);
        if (!asset && errors.size() == before) errors.push_back("cannot load " + kind + " \"" + path + "\"");
        return asset && errors.size() == before;
    }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.path == b.path; }

private:
    mutable const T* _cached = nullptr;
    mutable std::string _cachePath;
    mutable uint64_t _cacheGeneration = 0;  // Generation() starts above 0
};

}  // namespace engine
