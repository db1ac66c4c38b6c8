// Where the system looks for a library, as the platform layer reads it.
#include "platform/module.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

using fielddef::platform::systemLibraryPlaces;

namespace {

std::u16string pathVariable()
{
    // Windows allows an environment variable at most 32767 characters, terminator included, so
    // this buffer can hold whatever PATH contains.
    std::u16string value(32767, u'\0');
    const DWORD length =
        GetEnvironmentVariableW(L"PATH", reinterpret_cast<wchar_t*>(value.data()), DWORD(value.size()));
    // On success the call returns the length without the terminator. It returns 0 for an unset
    // variable and the needed size when the buffer is too small; both lead to an empty text here.
    value.resize(length < value.size() ? length : 0);
    return value;
}

void setPathVariable(const std::u16string& value)
{
    ASSERT_TRUE(SetEnvironmentVariableW(L"PATH", reinterpret_cast<const wchar_t*>(value.c_str())));
}

} // namespace

TEST(SystemLibraryPlaces, NamesTheProgramAndTheSystemsDirectories)
{
    const auto places = systemLibraryPlaces();
    EXPECT_TRUE(places.applicationFile.ends_with(u"\\platform_tests.exe"))
        << std::string(places.applicationFile.begin(), places.applicationFile.end());
    EXPECT_FALSE(places.systemDirectory.empty());
    EXPECT_FALSE(places.windowsDirectory.empty());
}

TEST(SystemLibraryPlaces, ReadsAPathLongerThanAPathBufferWhole)
{
    // PATH belongs to the whole process, so it is saved here and put back after the last row.
    const std::u16string saved = pathVariable();
    // The second row has 3 + (MAX_PATH - 3) = MAX_PATH characters, which leaves no room for the
    // terminator in a buffer of that size. The third has 2000 + 7 = 2007.
    const struct {
        const char* row;
        std::u16string value;
    } cases[] = {
        {"short", u"C:\\Tools"},
        {"one past a path buffer", u"C:\\" + std::u16string(MAX_PATH - 3, u'p')},
        {"many directories", std::u16string(2000, u';') + u"C:\\Last"},
        {"unset", u""},
    };
    for (const auto& c : cases) {
        // A null value removes the variable, which must read as an empty text.
        if (c.value.empty())
            SetEnvironmentVariableW(L"PATH", nullptr);
        else
            setPathVariable(c.value);
        EXPECT_EQ(systemLibraryPlaces().pathVariable, c.value) << c.row;
    }
    setPathVariable(saved);
}

TEST(SystemLibraryPlaces, ReadsTheDllDirectoryTheHostSet)
{
    const struct {
        const char* row;
        std::wstring directory; // empty: none set
    } cases[] = {
        {"a directory", L"C:\\Designer\\modules"},
        {"longer than a path buffer", L"C:\\" + std::wstring(MAX_PATH + 40, L'd')},
        {"none set", L""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetDllDirectoryW(c.directory.empty() ? nullptr : c.directory.c_str())) << c.row;
        const std::u16string read = systemLibraryPlaces().dllDirectory;
        SetDllDirectoryW(nullptr);
        EXPECT_EQ(std::wstring(read.begin(), read.end()), c.directory) << c.row;
    }
}
