// The canary of the modules that hold code: seeded before the program's own
// code runs, differently in every process, and an overwritten one ends the
// process the way Windows reports an overrun.
#include "support/program_directory.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

extern "C" std::uintptr_t __stack_chk_guard;

namespace {

constexpr unsigned long stackBufferOverrun = 0xC0000409;

std::wstring probe()
{
    const std::u16string directory = fielddef::testing::programDirectory();
    return fielddef::testing::quoted(std::wstring(directory.begin(), directory.end()) + L"\\stack_overrun_probe.exe");
}

} // namespace

TEST(StackGuard, IsSeededBeforeTheProgramRuns)
{
    EXPECT_NE(__stack_chk_guard, 0u);
    EXPECT_NE(__stack_chk_guard, 0xBB40E64Eu) << "still the value before the seed";
}

TEST(StackGuard, AnOverwrittenCanaryEndsTheProcess)
{
    const fielddef::testing::ProgramRun run = fielddef::testing::runProgram(probe());
    EXPECT_EQ(run.exitCode, stackBufferOverrun) << run.output;
    EXPECT_EQ(run.output.find("unnoticed"), std::string::npos) << run.output;
}
