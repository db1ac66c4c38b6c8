#include "column_titles.h"

#include "checker_text.h"

#include <algorithm>
#include <span>
#include <string>

namespace fielddef::checker {
namespace {

constexpr std::u16string_view typeTitles[] = {u"type", u"types", u"data type", u"datatype", u"field type", u"typ", u"kind"};

// By language: English, German, French, Spanish, Italian, Dutch,
// Portuguese, Polish, Japanese, Chinese; the tool's own heading of the
// column among them.
constexpr std::u16string_view nameTitles[] = {
    u"name", u"names", u"field", u"fields", u"field name", u"fieldname", u"field_name", u"column", u"column name",
    u"columnname", u"column_name",
    u"feld", u"feldname", u"spalte", u"spaltenname",
    u"nom", u"champ", u"nom du champ", u"colonne",
    u"nombre", u"campo", u"nombre del campo", u"columna",
    u"nome", u"nome campo", u"colonna",
    u"naam", u"veld", u"veldnaam", u"kolom", u"kolomnaam",
    u"nome do campo", u"coluna",
    u"nazwa", u"nazwa pola", u"kolumna",
    u"名前", u"フィールド名", u"項目名", u"列名",
    u"名称", u"字段", u"字段名", u"名稱", u"欄位", u"欄位名稱",
};

bool among(std::span<const std::u16string_view> titles, std::u16string_view cell)
{
    const std::u16string lower = asciiLowerCase(std::u16string(cell));
    return std::find(titles.begin(), titles.end(), std::u16string_view(lower)) != titles.end();
}

} // namespace

bool isTypeColumnTitle(std::u16string_view cell) { return among(typeTitles, cell); }

bool isNameColumnTitle(std::u16string_view cell) { return among(nameTitles, cell); }

} // namespace fielddef::checker
