#pragma once

// Counts every allocation the program makes through the global operator new, so a test or a
// benchmark can ask how many a stretch of code made. Replacing the global operator new is a
// whole-program choice: include this header in exactly one source file of an executable.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace allocation {

inline std::atomic<size_t> Count{0};

// The allocations made while it lives.
class Scope {
public:
    Scope() : mStart(Count.load(std::memory_order_relaxed)) {}
    size_t Made() const { return Count.load(std::memory_order_relaxed) - mStart; }

private:
    size_t mStart;
};

inline void* Allocate(std::size_t size, std::size_t alignment) {
    Count.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) {
        size = 1;
    }
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) {
        throw std::bad_alloc();
    }
    return p;
}

} // namespace allocation

// g++ sees these replacements inline and takes free() of what operator new returned for a
// mismatch; here both ends are malloc's.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    return allocation::Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
    return allocation::Allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t a) {
    return allocation::Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return allocation::Allocate(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocation::Allocate(size, alignof(std::max_align_t));
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocation::Allocate(size, alignof(std::max_align_t));
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
