#include "odbc_error.h"

#include <algorithm>

namespace fielddef::odbc {
namespace {

constexpr SQLSMALLINT messageChars = 1024;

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
        // A message may run over lines; each record is shown on one.
        for (char16_t& c : message)
            if (c == u'\r' || c == u'\n')
                c = u' ';
        while (!message.empty() && message.back() == u' ')
            message.pop_back();
        records.push_back(state.substr(0, state.find(u'\0')) + u" " + message);
    }
    return records;
}

void check(SQLRETURN result, SQLSMALLINT handleType, SQLHANDLE handle, OdbcStep step)
{
    if (!SQL_SUCCEEDED(result))
        throw OdbcError(step, diagnosticRecords(handleType, handle));
}

} // namespace fielddef::odbc
