/*
 * Defines the destructor where GameObject is complete, which deleting the roots requires.
 */
#include "platform/object/Scene.h"

#include "platform/object/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

}  // namespace engine
