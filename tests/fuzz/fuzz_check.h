#pragma once
// A broken invariant ends the run at once, as a sanitizer finding does, so
// that libFuzzer keeps the input and the replay test fails on it.
#include <cstdio>
#include <cstdlib>

namespace fielddef::fuzzing {

[[noreturn]] inline void invariantBroken(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

} // namespace fielddef::fuzzing

#define FUZZ_REQUIRE(condition) \
    ((condition) ? void(0) : ::fielddef::fuzzing::invariantBroken(#condition, __FILE__, __LINE__))
