#include "foundation/environment.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using fielddef::GetEnv;
using fielddef::WString;
using fielddef::testing::textOf;

namespace {

// The C runtime's own environment, which is where GetEnv reads: Windows
// has only the wide _wputenv for that, POSIX only setenv.
void setVariable(const char* name, const char* value)
{
#ifdef _WIN32
    const std::string assignment = std::string(name) + "=" + value;
    _wputenv(std::wstring(assignment.begin(), assignment.end()).c_str());
#else
    setenv(name, value, 1);
#endif
}

void unsetVariable(const char* name)
{
#ifdef _WIN32
    setVariable(name, "");
#else
    unsetenv(name);
#endif
}

} // namespace

TEST(GetEnv, ReadsTheVariable)
{
    setVariable("FIELDDEF_ENV_TEST", "C:\\Tools;D:\\More Tools");
    EXPECT_EQ(textOf(GetEnv(u"FIELDDEF_ENV_TEST")), u"C:\\Tools;D:\\More Tools");
    unsetVariable("FIELDDEF_ENV_TEST");
}

TEST(GetEnv, UnsetOrEmptyIsTheEmptyText)
{
    unsetVariable("FIELDDEF_ENV_UNSET");
    EXPECT_TRUE(GetEnv(u"FIELDDEF_ENV_UNSET").IsEmpty());
    // Setting a variable to nothing removes it on Windows; elsewhere it stays set, empty.
    setVariable("FIELDDEF_ENV_EMPTY", "");
    EXPECT_TRUE(GetEnv(u"FIELDDEF_ENV_EMPTY").IsEmpty());
    unsetVariable("FIELDDEF_ENV_EMPTY");
    EXPECT_TRUE(GetEnv(u"").IsEmpty());
}
