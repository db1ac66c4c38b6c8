// glibc's allocator under its own names, wrapped by this program's malloc,
// free and kin: every allocation of the program (operator new included)
// passes the counters.
#include "support/heap_meter.h"

#include <atomic>
#include <cerrno>
#include <malloc.h>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace fielddef::bench {
namespace {

std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};

// Adds the block's usable size, which can exceed the size asked for; uncounted() subtracts the
// same measure, so the total balances.
void counted(void* block) noexcept
{
    if (!block)
        return;
    const long long now = inUse += (long long)malloc_usable_size(block);
    long long highest = peak.load();
    // A failed exchange reloads `highest`, so the loop ends once this total is stored or another
    // thread has stored one at least as high.
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
}

void uncounted(void* block) noexcept
{
    if (block)
        inUse -= (long long)malloc_usable_size(block);
}

} // namespace

std::size_t heapInUse() noexcept { return std::size_t(inUse.load()); }
std::size_t heapPeak() noexcept { return std::size_t(peak.load()); }
// The peak restarts from the current use, not from zero: with 3,000 bytes in use and a rise to
// 5,000, heapPeak() gives 5,000 and the growth is 2,000.
void resetHeapPeak() noexcept { peak = inUse.load(); }

} // namespace fielddef::bench

using fielddef::bench::counted;
using fielddef::bench::uncounted;

extern "C" {

void* malloc(std::size_t size)
{
    void* block = __libc_malloc(size);
    counted(block);
    return block;
}

void* calloc(std::size_t count, std::size_t size)
{
    void* block = __libc_calloc(count, size);
    counted(block);
    return block;
}

void* realloc(void* block, std::size_t size)
{
    // The size must be taken off first, as the old block may no longer exist after the call.
    uncounted(block);
    void* moved = __libc_realloc(block, size);
    // A null result for size 0 means that glibc freed the block, so nothing is counted back.
    counted(moved ? moved : (size ? block : nullptr)); // a failed realloc keeps the old block
    return moved;
}

void free(void* block)
{
    uncounted(block);
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    void* block = __libc_memalign(alignment, size);
    counted(block);
    return block;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    // memalign here is the counting one, so the block is not counted again; on failure *out stays
    // untouched.
    void* block = memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *out = block;
    return 0;
}

} // extern "C"
