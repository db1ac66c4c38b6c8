// Overwrites its own stack past a buffer's end: a process whose canary works
// ends at the function's return, without printing the last line.
#include <cstdio>
#include <cstring>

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
    overrun(argc > 1 ? argv[1] : "a text far longer than the buffer it is copied into");
    std::puts("the overrun went unnoticed");
    return 0;
}
