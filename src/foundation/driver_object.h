#pragma once
// Objects behind the handles the driver gives the host (sessions, rowsets)
// live in blocks of the driver allocator, like every record, so that a
// failed allocation is a status and a leaked handle shows in the count.
#include "platform/memory.h"

#include <memory>
#include <new>
#include <utility>

namespace fielddef {

template <class Object>
struct DestroyDriverObject {
    void operator()(Object* object) const noexcept
    {
        if (!object)
            return;
        object->~Object();
        platform::freeBlock(object);
    }
};

template <class Object>
using DriverObject = std::unique_ptr<Object, DestroyDriverObject<Object>>;

// Null when the block cannot be allocated; an exception from the
// constructor frees the block and passes on.
template <class Object, class... Args>
[[nodiscard]] DriverObject<Object> makeDriverObject(Args&&... args)
{
    void* block = platform::allocateBlock(sizeof(Object));
    if (!block)
        return nullptr;
    try {
        return DriverObject<Object>(new (block) Object(std::forward<Args>(args)...));
    } catch (...) {
        platform::freeBlock(block);
        throw;
    }
}

} // namespace fielddef
