/*
 * Tunes the C library's allocator for the whole process.
 */
#include "MemoryReuse.h"

#include <malloc.h>

namespace platform {

void KeepLargeBuffersForReuse()
{
    // Setting either threshold also stops glibc from adjusting them by itself.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

void AllocateFromOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

void ReturnFreedMemory()
{
    ::malloc_trim(0);
}

} // namespace platform
