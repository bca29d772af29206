// Memory for pictures. A large block is mapped from the system on its own and goes back to it
// when freed: pictures of many sizes come and go, and in the heap they leave gaps that it keeps.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace roamly::platform::desktop {

/// Throws `std::bad_alloc` when there is no memory.
void* takePixelMemory(std::size_t byteCount);
/// `byteCount` is the one that the block was taken with.
void givePixelMemoryBack(void* block, std::size_t byteCount) noexcept;

/// Takes a vector's elements from pixel memory.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class Other>
    explicit(false) PixelAllocator(const PixelAllocator<Other>& /*other*/)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(takePixelMemory(count * sizeof(T))); }
    void deallocate(T* elements, std::size_t count) noexcept
    {
        givePixelMemoryBack(elements, count * sizeof(T));
    }

    /// Leaves a value as it comes, for a maker that writes every pixel; one that is given a value
    /// takes it.
    template <class Made>
    void construct(Made* at) noexcept
    {
        ::new (static_cast<void*>(at)) Made;
    }
    template <class Made, class... Arguments>
    void construct(Made* at, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(at)) Made(std::forward<Arguments>(arguments)...);
    }

    template <class Other>
    bool operator==(const PixelAllocator<Other>& /*other*/) const
    {
        return true;
    }
};

} // namespace roamly::platform::desktop
