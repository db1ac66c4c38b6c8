// What only the real Windows file system shows: sharing and handles.
#include "definitions_test.h"

#include <windows.h>

using fielddef::DbStatusErrorInfo;
using fielddef::DbStatusOk;
using fielddef::DefinitionSession;
using fielddef::ErrorInfoPtr;
using fielddef::WString;
using fielddef::testing::DefinitionFileTest;

namespace {

// A handle that shares nothing: while it is open no one else can open the file.
HANDLE openExclusively(const std::u16string& path)
{
    // Share mode 0 works in both directions: the open fails while another handle is reading the
    // file, and later opens fail until this handle is closed. So the same call serves as a lock in
    // the first test and as a probe in the second.
    return CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

TEST_F(DefinitionFileTest, FileLockedByAnotherHandleCannotBeOpened)
{
    const std::u16string path = fixturePath("a.ttx");
    const HANDLE lock = openExclusively(path);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    DefinitionSession session(WString(), WString(path.c_str()));
    ErrorInfoPtr error;
    const auto status = session.readDefinitionFile(error);
    // Closed before the checks, because a failing ASSERT leaves the test at once and would keep
    // the fixture locked for later tests in this process.
    CloseHandle(lock);
    EXPECT_EQ(status, DbStatusErrorInfo);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::u16string(error->text), cannotOpen(path));
}

TEST_F(DefinitionFileTest, StreamIsClosedOnEveryReturn)
{
    const struct {
        const char* fixture;
        fielddef::DbStatus status;
    } cases[] = {{"a.ttx", DbStatusOk}, {"only_comments.ttx", DbStatusErrorInfo}};
    for (const auto& c : cases) {
        const std::u16string path = fixturePath(c.fixture);
        DefinitionSession session(WString(), WString(path.c_str()));
        ErrorInfoPtr error;
        EXPECT_EQ(session.readDefinitionFile(error), c.status) << c.fixture;
        // The session is still alive here, so the probe can only succeed if the read itself closed
        // the stream, rather than the session's destructor.
        const HANDLE probe = openExclusively(path);
        EXPECT_NE(probe, INVALID_HANDLE_VALUE) << c.fixture << ": still open after reading";
        CloseHandle(probe);
    }
}
