/*
 * Sets variables in the test process's own environment and reads them back through GetEnv. An
 * unset variable, an empty one and an empty name all give the empty text, so a caller cannot tell
 * them apart.
 */
#include "foundation/environment.h"
#include "support/environment.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using fielddef::GetEnv;
using fielddef::WString;
using fielddef::testing::setEnvironment;
using fielddef::testing::textOf;
using fielddef::testing::unsetEnvironment;

TEST(GetEnv, ReadsTheVariable)
{
    setEnvironment("FIELDDEF_ENV_TEST", "C:\\Tools;D:\\More Tools");
    EXPECT_EQ(textOf(GetEnv(u"FIELDDEF_ENV_TEST")), u"C:\\Tools;D:\\More Tools");
    unsetEnvironment("FIELDDEF_ENV_TEST");
}

TEST(GetEnv, UnsetOrEmptyIsTheEmptyText)
{
    // Removed first, since the process may have inherited a variable of this name.
    unsetEnvironment("FIELDDEF_ENV_UNSET");
    EXPECT_TRUE(GetEnv(u"FIELDDEF_ENV_UNSET").IsEmpty());
    // Setting a variable to nothing removes it on Windows; elsewhere it stays set, empty.
    setEnvironment("FIELDDEF_ENV_EMPTY", "");
    EXPECT_TRUE(GetEnv(u"FIELDDEF_ENV_EMPTY").IsEmpty());
    unsetEnvironment("FIELDDEF_ENV_EMPTY");
    EXPECT_TRUE(GetEnv(u"").IsEmpty());
}
