// Prints its canary, then overwrites its own stack past a buffer's end: a
// process whose canary works ends at the function's return, without
// printing the last line.
#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" std::uintptr_t __stack_chk_guard;

namespace {

__attribute__((noinline)) void overrun(const char* text)
{
    char buffer[8];
    // Past the end on purpose, through a copy the compiler cannot see through.
    std::memcpy(buffer, text, std::strlen(text) + 1);
    std::printf("copied %s\n", buffer);
}

} // namespace

int main(int argc, char** argv)
{
    // Flushed now: the process ends without flushing anything.
    std::printf("canary %08lx\n", static_cast<unsigned long>(__stack_chk_guard));
    std::fflush(stdout);
    overrun(argc > 1 ? argv[1] : "a text far longer than the buffer it is copied into");
    std::puts("the overrun went unnoticed");
    return 0;
}
