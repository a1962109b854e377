#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <new>

namespace purrlark {

/// Takes large pictures straight from the system, in huge pages where it has them. Touching fresh memory one small page
/// at a time costs more than decoding a picture into it; and what is freed really leaves the process.
template <class T>
struct PixelAllocator {
    using value_type = T;

    bool operator==(const PixelAllocator&) const = default;

    T* allocate(std::size_t count) {
        if (!IsLarge(count)) {
            return std::allocator<T>().allocate(count);
        }
        void* memory = ::mmap(nullptr, MappedSize(count), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::bad_alloc();
        }
        ::madvise(memory, MappedSize(count), MADV_HUGEPAGE);
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) {
        if (IsLarge(count)) {
            ::munmap(memory, MappedSize(count));
        } else {
            std::allocator<T>().deallocate(memory, count);
        }
    }

private:
    static constexpr std::size_t HugePage = 2 << 20;

    static bool IsLarge(std::size_t count) { return count * sizeof(T) > HugePage * 3 / 4; }
    static std::size_t MappedSize(std::size_t count) {
        return (count * sizeof(T) + HugePage - 1) / HugePage * HugePage;
    }
};

} // namespace purrlark
