/*
 * Hands out the slot and generation that identify a live object. Construction takes a freed slot
 * if there is one and otherwise adds one at the end; destruction empties the slot and raises its
 * generation. Resolve compares generations, so an old handle does not find the object that later
 * moved into the same slot.
 */
#include "platform/core/Object.h"

#include <vector>

#include "platform/core/World.h"

namespace sk {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 stays empty so that a default Ref reads empty.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[slot_].object = this;
    generation_ = slots[slot_].generation;
}

Object::~Object() {
    auto& slots = Slots();
    slots[slot_].object = nullptr;
    // An object in slot 5 with generation 1 leaves generation 2 behind, so the handle (5, 1) now
    // resolves to null.
    ++slots[slot_].generation;
    FreeSlots().push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    auto& slots = Slots();
    if (slot >= slots.size()) return nullptr;
    const Slot& s = slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

void Destroy(Object* object, float seconds) {
    if (object) World::RequestDestroy(object, seconds);
}

}  // namespace sk
