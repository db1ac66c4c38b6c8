// The path handed back to the driver fits its buffer whole or not at all.
#include "result_path.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef;
using namespace fielddef::tool;

TEST(ResultPath, FitsTheBufferWithItsNulOrIsRefused)
{
    // The prefix takes three of the bytes, so path(259) is "C:\" and 256 times "a". The argument
    // must be at least 3, or the subtraction wraps around.
    const auto path = [](std::size_t bytes) { return std::u16string(u"C:\\") + std::u16string(bytes - 3, u'a'); };
    struct Case {
        const char* label;
        std::u16string path;
        PathFault fault;
    } cases[] = {
        {"259 bytes and the NUL", path(259), PathFault::None},
        {"260 bytes", path(260), PathFault::TooLong},
        {"a character of the code page counts one byte", u"C:\\M\u00FCller.ttx", PathFault::None},
        {"a character outside it", u"C:\\\u4E00.ttx", PathFault::NotAnsi},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(checkResultPath(WString(c.path.c_str()))), int(c.fault)) << c.label;
    // The u with umlaut becomes the single byte FC; the hex escape ends there because "l" is no
    // hex digit.
    EXPECT_EQ(resultPathBytes(u"C:\\M\u00FCller.ttx"), "C:\\M\xFCller.ttx");
}
