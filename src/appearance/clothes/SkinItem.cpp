/*
 * Moves a wearable model's pieces from its own skeleton onto a character's, and takes them off
 * again. Setup resolves each bone or parent through Target, which climbs the model's hierarchy and
 * asks FindNamesake to search the character. Those names and parents are read from the model's
 * skeleton, so it is destroyed only after every piece has moved. From then on loose pieces hang on
 * the character's bones, which is why removal goes through DestroyItems.
 */
#include "appearance/clothes/SkinItem.h"

#include <algorithm>

#include "platform/object/World.h"
#include "platform/runtime/Log.h"

namespace game {

using namespace engine;

void SkinItem::Fields(FieldVisitor& v) {
    v.Field("regularRoot", regularRoot);
    v.Field("skelet", skelet);
    v.Field("skinRenderers", skinRenderers);
    v.Field("meshRenderers", meshRenderers);
    v.Field("simpleObjects", simpleObjects);
}

void ClothSkinItem::Fields(FieldVisitor& v) {
    SkinItem::Fields(v);
    v.Field("dynamicBones", dynamicBones);
}

void SkinItem::Awake() { CollectSimpleRenderers(); }

// Awake and Setup both call this, and the first call does the work. Objects added to simpleObjects
// afterwards are not picked up.
void SkinItem::CollectSimpleRenderers() {
    if (_collected) return;
    _collected = true;
    for (const Ref<GameObject>& object : simpleObjects) {
        if (!object) continue;
        for (Renderer* r : object->GetComponentsInChildren<Renderer>(true)) _simpleObjRenderers.emplace_back(r);
    }
}

std::vector<Renderer*> SkinItem::Renderers() const {
    std::vector<Renderer*> out;
    for (const auto& r : skinRenderers) {
        if (r) out.push_back(r.Get());
    }
    for (const auto& r : meshRenderers) {
        if (r) out.push_back(r.Get());
    }
    for (const auto& r : _simpleObjRenderers) {
        if (r) out.push_back(r.Get());
    }
    return out;
}

// Depth first, parent before children, so of two bones with the same name the first in child order
// wins. The wearable check applies to children only, so `root` itself may carry a SkinItem.
Transform* SkinItem::FindNamesake(Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject().name() == name) return root;
    for (size_t i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->gameObject().GetComponent<SkinItem>()) continue;
        if (Transform* hit = FindNamesake(child, name)) return hit;
    }
    return nullptr;
}

// If "Strap" hangs under "Spine" and the character has only "Spine", the first pass records
// "Strap" as missing and the second returns the character's "Spine" with a warning.
Transform* SkinItem::Target(Transform* root, Transform* source) {
    const Transform* self = &transform();
    bool first = true;
    for (Transform* t = source; t && t != self; t = t->parent()) {
        if (Transform* hit = FindNamesake(root, t->gameObject().name())) {
            if (!first) {
                spdlog::warn("{}: no bone named \"{}\" under \"{}\"; kept on \"{}\"", gameObject().name(),
                             source->gameObject().name(), root->gameObject().name(), hit->gameObject().name());
            }
            return hit;
        }
        // Recorded on the first pass only, so one call adds at most one name however far it
        // climbs.
        if (first) _missingNames.push_back(source->gameObject().name());
        first = false;
    }
    if (source) {
        spdlog::warn("{}: no bone named \"{}\" under \"{}\"; kept on the root", gameObject().name(),
                     source->gameObject().name(), root->gameObject().name());
    }
    return root;
}

void SkinItem::Setup(Transform* root) {
    _missingNames.clear();
    if (!root) {
        spdlog::error("{}: no skeleton root to put the model on", gameObject().name());
        return;
    }
    CollectSimpleRenderers();
    for (const Ref<SkinnedMeshRenderer>& ref : skinRenderers) {
        SkinnedMeshRenderer* smr = ref.Get();
        if (!smr) continue;
        Transform* ownRoot = smr->rootBone.Get();
        smr->rootBone = regularRoot || !ownRoot ? root : Target(root, ownRoot);
        // Vertex weights refer to bones by index, so the new list keeps the old length and order.
        std::vector<Ref<Transform>> bound(smr->bones.size());
        for (size_t i = 0; i < smr->bones.size(); ++i) {
            // A slot without a bone stays empty: its vertices keep their bind pose.
            if (Transform* bone = smr->bones[i].Get()) bound[i] = Target(root, bone);
        }
        smr->bones = std::move(bound);
        // Puts the renderer directly under this item, so destroying the model's skeleton below
        // cannot take it along.
        smr->transform().SetParent(&transform(), true);
    }
    auto moveUnder = [&](GameObject& piece) {
        Transform& t = piece.transform();
        Transform* parent = t.parent();
        // A piece sitting on the item itself has no bone to follow: the root carries it.
        Transform* target = parent && parent != &transform() ? Target(root, parent) : root;
        // Keeping the local pose gives the piece the same offset from the character's bone as it
        // had from its old parent.
        t.SetParent(target, false);
    };
    for (const Ref<MeshRenderer>& r : meshRenderers) {
        if (r) moveUnder(r->gameObject());
    }
    for (const Ref<GameObject>& object : simpleObjects) {
        if (object) moveUnder(*object);
    }
    if (Transform* own = skelet.Get()) engine::Destroy(&own->gameObject());
}

void SkinItem::DestroyItems() {
    for (const auto& r : skinRenderers) {
        if (r) engine::Destroy(&r->gameObject());
    }
    for (const auto& r : meshRenderers) {
        if (r) engine::Destroy(&r->gameObject());
    }
    for (const auto& o : simpleObjects) {
        if (o) engine::Destroy(o.Get());
    }
    engine::Destroy(&gameObject());
}

void ClothSkinItem::Setup(Transform* root, bool enablePhysics) {
    SkinItem::Setup(root);
    SetupPhysics(enablePhysics);
}

// Works one way: a later call with true does not bring destroyed components back.
void ClothSkinItem::SetupPhysics(bool enablePhysics) {
    if (enablePhysics) return;
    for (const Ref<Component>& c : dynamicBones) {
        if (c) engine::Destroy(c.Get());
    }
}

}  // namespace game
