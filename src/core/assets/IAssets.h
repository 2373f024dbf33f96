// IAssets: instantiates object templates for the game, by path or by template.
#pragma once

#include <string>

#include "core/services/AllServices.h"
#include "platform/object/ObjectTemplate.h"

namespace game {

class IAssets : public IService {
public:
    virtual engine::GameObject* Instantiate(const std::string& path) = 0;
    virtual engine::GameObject* Instantiate(const std::string& path, const engine::Vector3& at) = 0;
    virtual engine::GameObject* Instantiate(const engine::ObjectTemplate& tmpl, const engine::Vector3& at) = 0;
    virtual engine::GameObject* Instantiate(const engine::ObjectTemplate& tmpl) = 0;
    virtual void CleanUp() = 0;
};

class AssetProvider final : public IAssets {
public:
    engine::GameObject* Instantiate(const std::string& path) override;
    engine::GameObject* Instantiate(const std::string& path, const engine::Vector3& at) override;
    engine::GameObject* Instantiate(const engine::ObjectTemplate& tmpl, const engine::Vector3& at) override;
    engine::GameObject* Instantiate(const engine::ObjectTemplate& tmpl) override;
    // Nothing is cached beyond the resource store, which keeps templates for the run.
    void CleanUp() override {}
};

}  // namespace game
