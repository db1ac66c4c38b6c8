#include "database_import.h"

#include <algorithm>

namespace fielddef::tool {

bool asksForDatabase(const std::vector<std::u16string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const std::u16string& argument) {
        return argument == u"--odbc" || argument == u"--dsn" || argument == u"--table" || argument == u"--query" ||
               argument == u"--list-tables" || argument == u"--list-dsn";
    });
}

} // namespace fielddef::tool
