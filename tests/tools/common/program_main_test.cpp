// The shape of every tool's main: the run's own status, or a clear word
// and a status of its own when memory runs out.
#include "exit_status.h"
#include "program_main.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>

using namespace fielddef::toolkit;

namespace {

int reportsItsArguments(const std::vector<std::u16string>& arguments, std::ostream& out, std::ostream&)
{
    out << arguments.size() << " arguments\n";
    return 1;
}

int runsOutOfMemory(const std::vector<std::u16string>&, std::ostream& out, std::ostream&)
{
    out << "half a report\n";
    throw std::bad_alloc();
}

struct ToolRun {
    int status;
    std::string out, errors;
};

ToolRun runWithin(ProgramRun run)
{
    std::ostringstream out, errors;
    const int status = runWithinMemory("fielddef-tool", run, {u"a", u"b"}, out, errors);
    return {status, out.str(), errors.str()};
}

} // namespace

TEST(RunWithinMemory, GivesTheRunsOwnStatus)
{
    const ToolRun ended = runWithin(reportsItsArguments);
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.out, "2 arguments\n");
    EXPECT_EQ(ended.errors, "");
}

TEST(RunWithinMemory, SaysTheFileIsTooLargeWhenMemoryRunsOut)
{
    const ToolRun failed = runWithin(runsOutOfMemory);
    EXPECT_EQ(failed.status, exit_status::tooLargeForMemory);
    EXPECT_EQ(failed.status, 74) << "EX_IOERR, as the tools' help says";
    EXPECT_EQ(failed.out, "half a report\n") << "what was written before stays";
    EXPECT_EQ(failed.errors, "fielddef-tool: the file is too large for the memory available\n");
}
