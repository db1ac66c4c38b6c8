// The canary of the modules that hold code: seeded before the program's own
// code runs, differently in every process, and an overwritten one ends the
// process the way Windows reports an overrun.
#include "support/program_directory.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

extern "C" std::uintptr_t __stack_chk_guard;

namespace {

constexpr unsigned long stackBufferOverrun = 0xC0000409;
// The value the guard holds until it is seeded.
constexpr std::uintptr_t unseededCanary = 0xBB40E64E;

std::wstring probe()
{
    const std::u16string directory = fielddef::testing::programDirectory();
    return fielddef::testing::quoted(std::wstring(directory.begin(), directory.end()) + L"\\stack_overrun_probe.exe");
}

} // namespace

TEST(StackGuard, IsSeededBeforeTheProgramRuns)
{
    EXPECT_NE(__stack_chk_guard, 0u);
    EXPECT_NE(__stack_chk_guard, unseededCanary) << "still the value before the seed";
}

TEST(StackGuard, AnOverwrittenCanaryEndsTheProcess)
{
    const fielddef::testing::ProgramRun run = fielddef::testing::runProgram(probe());
    EXPECT_EQ(run.exitCode, stackBufferOverrun) << run.output;
    EXPECT_EQ(run.output.find("unnoticed"), std::string::npos) << run.output;
}

TEST(StackGuard, DiffersFromProcessToProcess)
{
    const std::regex canaryLine("canary ([0-9a-f]{8})\n");
    std::uintptr_t canaries[2] = {};
    for (std::uintptr_t& canary : canaries) {
        const fielddef::testing::ProgramRun run = fielddef::testing::runProgram(probe());
        std::smatch found;
        ASSERT_TRUE(std::regex_search(run.output, found, canaryLine)) << run.output;
        canary = std::uintptr_t(std::stoul(found[1], nullptr, 16));
        EXPECT_NE(canary, unseededCanary) << "never seeded";
        EXPECT_NE(canary, ~unseededCanary) << "seeded from nothing that differs";
    }
    EXPECT_NE(canaries[0], canaries[1]) << "the same canary in two processes";
}
