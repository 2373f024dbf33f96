// ResourceAsset<T>: a lazy handle to a content asset by resource path. The asset is loaded on
// the first read of Value() and kept; null (logged by the content store) when it cannot load.
#pragma once

#include <string>
#include <utility>

#include "platform/assets/Resources.h"

namespace game {

template <class T>
class ResourceAsset {
public:
    explicit ResourceAsset(std::string path) : _path(std::move(path)) {}
    // The folder and the name are joined as they are: pass the folder with its trailing "/".
    ResourceAsset(const std::string& folder, const std::string& name) : _path(folder + name) {}

    const T* Value() {
        if (!_loaded) {
            _value = engine::Resources::Load<T>(_path);
            _loaded = true;
        }
        return _value;
    }
    const std::string& path() const { return _path; }

private:
    std::string _path;
    const T* _value = nullptr;
    bool _loaded = false;
};

}  // namespace game
