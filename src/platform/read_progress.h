#pragma once
// How far a long read has come, and whether its user has stopped it: the
// reading thread counts, another thread (the window that shows it) watches
// and may stop it. Each value stands alone, so no lock is needed, and
// counting costs one atomic add per stretch read.
#include <atomic>
#include <cstdint>

namespace fielddef::platform {

class ReadProgress {
public:
    // More work ahead, in bytes (a file's size once it is opened).
    void expect(std::uint64_t bytes) noexcept { total_.fetch_add(bytes, std::memory_order_relaxed); }
    void advance(std::uint64_t bytes) noexcept { done_.fetch_add(bytes, std::memory_order_relaxed); }
    [[nodiscard]] std::uint64_t done() const noexcept { return done_.load(std::memory_order_relaxed); }
    [[nodiscard]] std::uint64_t total() const noexcept { return total_.load(std::memory_order_relaxed); }
    // The work done out of `scale` (a bar's range), never past it: 0 while
    // nothing is expected (the size is not known yet). No overflow: the
    // largest file a file system holds (2^44 bytes on NTFS) times a 16-bit
    // scale stays below 2^64.
    [[nodiscard]] std::uint16_t outOf(std::uint16_t scale) const noexcept
    {
        const std::uint64_t expected = total();
        const std::uint64_t finished = done();
        if (expected == 0)
            return 0;
        return finished >= expected ? scale : std::uint16_t(finished * scale / expected);
    }

    // The user asked for the read to end: the reader ends it as a failed read.
    void stop() noexcept { stopped_.store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool stopped() const noexcept { return stopped_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::uint64_t> done_ = 0;
    std::atomic<std::uint64_t> total_ = 0;
    std::atomic<bool> stopped_ = false;
};

} // namespace fielddef::platform
