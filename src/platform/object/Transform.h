// Transform: position, rotation and scale of a game object, its parent and its ordered children.
// The transform owns the child game objects; the world matrix, rotation and scale are cached and
// recomputed lazily when this transform or an ancestor changed, and a change counter tells
// caches built on the world pose (bounds, draw lists) when to look again. Euler angles are
// degrees (see Math.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Object.h"

namespace engine {

class GameObject;

class Transform final : public Object {
public:
    explicit Transform(GameObject& owner);
    ~Transform() override;

    GameObject& gameObject() const { return _owner; }

    // Local pose, relative to the parent.
    const Vector3& localPosition() const { return _localPosition; }
    const Quaternion& localRotation() const { return _localRotation; }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vec3::Forward; }
    Vector3 right() const { return rotation() * Vec3::Right; }
    Vector3 up() const { return rotation() * Vec3::Up; }

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vec3::Up);

    // Moves on every change of this transform's world pose, its own or an ancestor's; equal
    // counts mean an unchanged world matrix.
    uint32_t changeCount() const { return _changes; }

    // Hierarchy.
    Transform* parent() const { return _parent; }
    Transform* root();
    size_t childCount() const { return _children.size(); }
    Transform* GetChild(size_t index) const;
    // Finds a descendant by a slash-separated path of names ("Body/Head"); null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Moves this object under `parent` (null: to the root of its scene). With
    // `worldPositionStays` the world pose is kept, otherwise the local pose is.
    void SetParent(Transform* parent, bool worldPositionStays = true);

private:
    friend class GameObject;
    friend class World;

    void MarkDirty();
    // Recomputes the cached world pose from the local one and the parent's.
    void Refresh() const;

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;

    Vector3 _localPosition{0.f};
    Quaternion _localRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 _localScale{1.f};

    mutable Matrix4 _world{1.f};
    mutable Quaternion _worldRotation{1.f, 0.f, 0.f, 0.f};
    mutable Vector3 _worldScale{1.f};
    mutable bool _dirty = true;
    uint32_t _changes = 0;
};

}  // namespace engine
