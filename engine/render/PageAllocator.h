#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <new>

namespace engine {

// Takes large blocks straight from the system and gives them straight back. The heap would keep
// the megabytes that each decoding thread needs for a moment, and the game would never shrink.
template <class T>
struct PageAllocator {
    using value_type = T;

    T* allocate(std::size_t count) {
        if (!isLarge(count)) return std::allocator<T>().allocate(count);
        void* const block = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t count) {
        if (isLarge(count)) {
            munmap(block, count * sizeof(T));
        } else {
            std::allocator<T>().deallocate(block, count);
        }
    }

    friend bool operator==(PageAllocator, PageAllocator) = default;

private:
    static bool isLarge(std::size_t count) {
        constexpr std::size_t kLargeBytes = 32 * 1024;
        return count * sizeof(T) >= kLargeBytes;
    }
};

}  // namespace engine
