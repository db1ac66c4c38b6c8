#include "odbc_error.h"

#include <algorithm>

namespace fielddef::odbc {
namespace {

constexpr SQLSMALLINT messageChars = 1024;

// A message may run over lines, indented; each record is shown on one:
// every run of blanks and control characters as one space.
std::u16string oneLine(const std::u16string& message)
{
    std::u16string line;
    for (char16_t c : message) {
        const bool blank = c <= u' ';
        if (!blank)
            line.push_back(c);
        else if (!line.empty() && line.back() != u' ')
            line.push_back(u' ');
    }
    if (!line.empty() && line.back() == u' ')
        line.pop_back();
    return line;
}

} // namespace

std::vector<std::u16string> diagnosticRecords(SQLSMALLINT handleType, SQLHANDLE handle)
{
    std::vector<std::u16string> records;
    if (handle == SQL_NULL_HANDLE)
        return records;
    for (SQLSMALLINT number = 1;; ++number) {
        std::u16string state(5, u'\0');
        std::u16string message(messageChars, u'\0');
        SQLINTEGER nativeError = 0;
        SQLSMALLINT length = 0;
        // state takes 5 characters and its NUL: the string's own terminator.
        const SQLRETURN result = SQLGetDiagRecW(handleType, handle, number, sqlChars(state), &nativeError,
                                                sqlChars(message), messageChars, &length);
        if (!SQL_SUCCEEDED(result))
            break;
        message.resize(std::min<std::size_t>(std::size_t(std::max<SQLSMALLINT>(length, 0)), messageChars - 1));
        records.push_back(state.substr(0, state.find(u'\0')) + u" " + oneLine(message));
    }
    return records;
}

void check(SQLRETURN result, SQLSMALLINT handleType, SQLHANDLE handle, OdbcStep step)
{
    if (!SQL_SUCCEEDED(result))
        throw OdbcError(step, diagnosticRecords(handleType, handle));
}

} // namespace fielddef::odbc
