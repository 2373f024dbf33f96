// SkinItem: the component on every wearable model (a cloth, a shop skin). Setup() moves the
// model onto a character's skeleton by bone name: skinned meshes take the character's bones,
// loose pieces go under the bone named like their parent. ClothSkinItem adds cloth physics.
#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

class SkinItem : public engine::Component {
public:
    // True: every skinned mesh's root bone becomes the character's root. False: the root bone
    // is looked up by name like any other bone.
    bool regularRoot = true;
    // The model's own skeleton; destroyed once its meshes and pieces are bound.
    engine::Ref<engine::Transform> skelet;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinRenderers;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::GameObject>> simpleObjects;

    // Skinned renderers, then mesh renderers, then the renderers under the simple objects.
    std::vector<engine::Renderer*> Renderers() const;

    // Binds to the skeleton under `root`. A bone or parent without a namesake under `root` is
    // logged and the piece goes to the namesake of its nearest ancestor, or to `root` itself.
    virtual void Setup(engine::Transform* root);
    // Destroys every bound piece and then this item's own object (at the end of the frame).
    void DestroyItems();

    // Names of the bones and parents the last Setup found no namesake for.
    const std::vector<std::string>& MissingNames() const { return _missingNames; }

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void CollectSimpleRenderers();
    // The first transform named `name` among `root` and its descendants, skipping other
    // wearable models so one cloth never binds to another's skeleton.
    static engine::Transform* FindNamesake(engine::Transform* root, const std::string& name);
    // The namesake of `source` or of its nearest ancestor below this item; `root` when none.
    engine::Transform* Target(engine::Transform* root, engine::Transform* source);

    std::vector<engine::Ref<engine::Renderer>> _simpleObjRenderers;
    std::vector<std::string> _missingNames;
    bool _collected = false;
};

// A cloth model: a SkinItem with the secondary-motion components of its loose parts.
class ClothSkinItem : public SkinItem {
public:
    std::vector<engine::Ref<engine::Component>> dynamicBones;

    void Setup(engine::Transform* root, bool enablePhysics);
    using SkinItem::Setup;
    // Without physics the motion components are destroyed; with it they are kept.
    void SetupPhysics(bool enablePhysics);

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
