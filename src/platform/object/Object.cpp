/*
 * Gives each object a table slot for its lifetime and turns ids back into pointers. The
 * constructor takes a slot and the destructor returns it. Freed slots are reused, and the
 * generation tells the old holder from the new one.
 */
#include "platform/object/Object.h"

#include <cassert>

namespace engine {

Object::Object() : _id(ObjectTable::Register(this)) {}

Object::~Object() { ObjectTable::Unregister(_id); }

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    // Slot 0 is reserved so that a zero id is always null.
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<uint32_t>& ObjectTable::FreeList() {
    static std::vector<uint32_t> freeList;
    return freeList;
}

ObjectId ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    uint32_t index;
    if (!freeList.empty()) {
        // The most recently freed slot is reused first.
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& slots = Slots();
    assert(id.index > 0 && id.index < slots.size() && slots[id.index].generation == id.generation);
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    // If slot 5 was handed out as {5, 1}, its next user gets {5, 2}, and the old id resolves to
    // null.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // never hand out generation 0 again
    FreeList().push_back(id.index);
}

Object* ObjectTable::Resolve(ObjectId id) {
    if (id.index == 0) return nullptr;
    const auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

// With 4 slots and 1 free, 4 - 1 - 1 = 2 objects live; the first 1 is the reserved slot.
size_t ObjectTable::LiveCount() { return Slots().size() - 1 - FreeList().size(); }

}  // namespace engine
