#pragma once
// Every allocation of the benchmark program, counted: the heap in use and
// its peak. Include it in one source of a benchmark only, since it replaces
// the program's operator new and delete.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace vorkan::bench {

inline std::atomic<std::size_t> heapInUse{0}, heapPeak{0};

// The most the heap held above its level at the start, while `work` ran.
template <class Work>
std::size_t peakHeapOf(Work&& work) {
    const auto before = heapInUse.load();
    heapPeak = before;
    work();
    return heapPeak.load() - before;
}

}  // namespace vorkan::bench

void* operator new(std::size_t size) {
    using vorkan::bench::heapInUse, vorkan::bench::heapPeak;
    // The size is kept before the block, for the delete that does not get it.
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block) throw std::bad_alloc();
    *block = size;
    const auto now = heapInUse += size;
    for (auto peak = heapPeak.load(); now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

// Inlined where a new expression made the block, this free looks mismatched
// to the compiler; the block did come from malloc, in the operator new above.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* pointer) noexcept {
    if (!pointer) return;
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    vorkan::bench::heapInUse -= *block;
    std::free(block);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}
