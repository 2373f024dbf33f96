// Scene: a named set of root game objects. The world holds the active scene and a second,
// persistent scene for objects marked to survive scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return _roots; }
    size_t rootCount() const { return _roots.size(); }

private:
    friend class World;
    friend class Transform;

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
