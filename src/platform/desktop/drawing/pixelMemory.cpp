#include "platform/desktop/drawing/pixelMemory.h"

#include <sys/mman.h>

#include <new>

namespace roamly::platform::desktop {
namespace {

/// A picture of 64 x 64 pixels. Blocks of a few pages or more leave the gaps that grow; smaller
/// ones are many, and a mapping each would cost more than it saves.
constexpr std::size_t largeBlock = std::size_t{16} << 10;

char* mapBlock(std::size_t byteCount)
{
    void* const mapped =
        ::mmap(nullptr, byteCount, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<char*>(mapped);
}

} // namespace

void* takePixelMemory(std::size_t byteCount)
{
    if (byteCount < largeBlock)
        return ::operator new(byteCount);
    char* const block = mapBlock(byteCount);
    // Every pixel is written at once, and faulting the pages in together costs half as much as
    // one by one. Older systems refuse, and the pages come one by one.
#ifdef MADV_POPULATE_WRITE
    ::madvise(block, byteCount, MADV_POPULATE_WRITE);
#endif
    return block;
}

void givePixelMemoryBack(void* block, std::size_t byteCount) noexcept
{
    if (byteCount < largeBlock)
        ::operator delete(block);
    else
        ::munmap(block, byteCount);
}

} // namespace roamly::platform::desktop
