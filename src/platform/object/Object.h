// Object: the base of everything that lives in a scene (game objects and their components).
// Each object owns a slot in a process-wide table; a `Ref<T>` names that slot by index and
// generation, so a handle to a destroyed object resolves to null instead of dangling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;  // 0 is the null id
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }

    // True once Destroy was requested; the object still answers until the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }

protected:
    friend class World;
    bool _destroyRequested = false;

private:
    ObjectId _id;
};

// The slot table behind `Ref<T>`. Single-threaded, like the rest of the object model.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id);
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

}  // namespace engine
