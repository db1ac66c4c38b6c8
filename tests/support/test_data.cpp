/*
 * Builds fixture paths from FIELDDEF_TEST_DATA, or from the current directory if that is unset; in
 * Windows builds programPath turns /a/b into Z:\a\b.
 */
#include "support/test_data.h"

#include <cstdlib>

namespace fielddef::testing {

std::string testDataPath(const std::string& relative)
{
    const char* root = std::getenv("FIELDDEF_TEST_DATA");
    return programPath(std::string(root ? root : ".") + "/" + relative);
}

std::string programPath(std::string path)
{
#ifdef _WIN32
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;
    for (char& c : path)
        if (c == '/')
            c = '\\';
#endif
    return path;
}

// Copies character by character without decoding, so only ASCII comes out right.
std::u16string widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::u16string testDataPathWide(const std::string& relative) { return widen(testDataPath(relative)); }

} // namespace fielddef::testing
