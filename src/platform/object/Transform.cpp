#include "platform/object/Transform.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace engine {

Transform::Transform(GameObject& owner) : _owner(owner) {}

Transform::~Transform() = default;

void Transform::MarkDirty() {
    if (_dirty) return;  // a dirty transform's descendants are already dirty
    _dirty = true;
    ++_changes;
    for (auto& child : _children) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Keeps the stored rotation at unit length, so that repeated products in Rotate do not drift
    // into scaling.
    _localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    MarkDirty();
}

// Translation * rotation * scale written out: the rotation's columns scaled, the position as
// the last column. Then the parent's affine matrix times it, without the terms that are zero.
void Transform::Refresh() const {
    const glm::mat3 r = glm::mat3_cast(_localRotation);
    const Vector3 c0 = r[0] * _localScale.x, c1 = r[1] * _localScale.y, c2 = r[2] * _localScale.z;
    if (!_parent) {
        _world[0] = Vector4(c0, 0.f);
        _world[1] = Vector4(c1, 0.f);
        _world[2] = Vector4(c2, 0.f);
        _world[3] = Vector4(_localPosition, 1.f);
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    } else {
        const Matrix4& p = _parent->localToWorldMatrix();
        const Vector3 p0(p[0]), p1(p[1]), p2(p[2]), p3(p[3]);
        _world[0] = Vector4(p0 * c0.x + p1 * c0.y + p2 * c0.z, 0.f);
        _world[1] = Vector4(p0 * c1.x + p1 * c1.y + p2 * c1.z, 0.f);
        _world[2] = Vector4(p0 * c2.x + p1 * c2.y + p2 * c2.z, 0.f);
        _world[3] = Vector4(p0 * _localPosition.x + p1 * _localPosition.y + p2 * _localPosition.z + p3, 1.f);
        _worldRotation = _parent->_worldRotation * _localRotation;
        _worldScale = _parent->_worldScale * _localScale;
    }
    _dirty = false;
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (_dirty) Refresh();
    return _world;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

Quaternion Transform::rotation() const {
    if (_dirty) Refresh();
    return _worldRotation;
}

Vector3 Transform::lossyScale() const {
    if (_dirty) Refresh();
    return _worldScale;
}

void Transform::SetPosition(const Vector3& p) {
    if (_parent) {
        SetLocalPosition(Vector3(_parent->worldToLocalMatrix() * Vector4(p, 1.f)));
    } else {
        SetLocalPosition(p);
    }
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.f)); }

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is rotated but not scaled, so its length is in world units in both modes.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion r = EulerToQuat(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes; the other branch multiplies on the
        // right and turns about the object's own axes.
        SetRotation(r * rotation());
    } else {
        SetLocalRotation(_localRotation * r);
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // The squared distance is compared, so targets closer than about 1e-6 units leave the rotation
    // unchanged instead of normalizing a near-zero vector.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    Vector3 up = worldUp;
    // When the direction is within about 0.8 degrees of the up axis, either way, their cross
    // product nearly vanishes and gives no usable right axis, so another up vector is taken.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = Vec3::Forward;
    SetRotation(glm::quatLookAtLH(dir, up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(size_t index) const {
    return index < _children.size() ? &_children[index]->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "Body//Head" and "/Body/Head" both act like "Body/Head"; an
        // empty path returns this transform itself.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->name() == part) {
                next = &child->transform();
                // The first child with the name wins and there is no backtracking: if two children
                // are called "Body" and only the second has a "Head", "Body/Head" yields null.
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        // The walk starts at this transform, so a transform counts as its own child; SetParent
        // thereby also refuses to parent an object to itself.
        if (t == ancestor) return true;
    }
    return false;
}

// The list this transform sits in: its parent's children or its scene's roots.
static std::vector<std::unique_ptr<GameObject>>* SiblingList(Transform& t) {
    // A parented transform gets null here; the callers pick the parent's child list themselves
    // before asking.
    if (t.parent()) return nullptr;
    Scene* scene = t.gameObject().scene();
    return scene ? const_cast<std::vector<std::unique_ptr<GameObject>>*>(&scene->rootObjects()) : nullptr;
}

size_t Transform::GetSiblingIndex() const {
    auto* self = const_cast<Transform*>(this);
    const auto* list = _parent ? &_parent->_children : SiblingList(*self);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i) {
        if (&(*list)[i]->transform() == this) return i;
    }
    return 0;
}

void Transform::SetSiblingIndex(size_t index) {
    auto* list = _parent ? &_parent->_children : SiblingList(*this);
    if (!list || list->empty()) return;
    const size_t from = GetSiblingIndex();
    index = std::min(index, list->size() - 1);
    if (from == index) return;
    auto item = std::move((*list)[from]);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final position, with no correction for the removal: moving A to 2 in [A, B,
    // C] leaves [B, C] after the erase, and inserting at 2 gives [B, C, A].
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void Transform::SetAsLastSibling() {
    auto* list = _parent ? &_parent->_children : SiblingList(*this);
    if (list && !list->empty()) SetSiblingIndex(list->size() - 1);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        spdlog::error("Transform.SetParent: '{}' cannot become a child of its own descendant '{}'", _owner.name(),
                      parent->_owner.name());
        return;
    }
    World* world = _owner._world;
    if (!world) return;
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = parent ? parent->_owner.scene() : _owner.scene();

    std::unique_ptr<GameObject> self = world->Detach(_owner);
    if (!self) return;
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
        world->SetSceneOfTree(_owner, scene);
    } else {
        world->AttachRoot(std::move(self), scene ? *scene : world->activeScene());
    }
    _dirty = false;
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = _parent ? _parent->lossyScale() : Vec3::One;
        SetLocalScale(Vector3(parentScale.x != 0.f ? worldScale.x / parentScale.x : 0.f,
                              parentScale.y != 0.f ? worldScale.y / parentScale.y : 0.f,
                              parentScale.z != 0.f ? worldScale.z / parentScale.z : 0.f));
    }
    world->OnActiveChanged(_owner);
}

}  // namespace engine
