#pragma once
// The definition tool's text tables as Windows reads them from the built
// pmddt32.dll: every language it has, and each table's texts by id. Windows
// only.
#include <windows.h>

#include <map>
#include <set>
#include <string>

namespace fielddef::testing {

using ToolTextTable = std::map<UINT, std::wstring>;

class ToolTextTables {
public:
    // The module in `directory`, loaded as data only.
    explicit ToolTextTables(const std::string& directory);
    ~ToolTextTables();
    ToolTextTables(const ToolTextTables&) = delete;
    ToolTextTables& operator=(const ToolTextTables&) = delete;

    [[nodiscard]] bool loaded() const noexcept { return module_ != nullptr; }
    [[nodiscard]] std::set<LANGID> languages() const;
    // The non-empty entries of the language's table, by id.
    [[nodiscard]] ToolTextTable table(LANGID language) const;
    // The language whose table is titled `title`; 0 for none.
    [[nodiscard]] LANGID titled(const std::wstring& title) const;

private:
    [[nodiscard]] std::set<UINT> blocks() const;

    HMODULE module_;
};

} // namespace fielddef::testing
