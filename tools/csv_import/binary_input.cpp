#include "binary_input.h"

#include <array>

namespace fielddef::tool {
namespace {

struct Signature {
    std::string_view bytes;
    const char16_t* what;
};

constexpr std::array<Signature, 7> signatures = {{
    {"PK\x03\x04", u"a ZIP archive, as an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods) is"},
    {"PK\x05\x06", u"an empty ZIP archive"},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", u"an OLE compound file, as an Excel 97-2003 workbook (.xls) is"},
    {"%PDF-", u"a PDF document"},
    {"\x1F\x8B", u"a gzip archive"},
    {"\x89PNG", u"a PNG image"},
    {"\xFF\xD8\xFF", u"a JPEG image"},
}};

} // namespace

std::optional<std::u16string> binaryKind(std::string_view firstBytes, bool nulsAreText)
{
    for (const Signature& signature : signatures)
        if (firstBytes.starts_with(signature.bytes))
            return std::u16string(signature.what);
    if (!nulsAreText && firstBytes.find('\0') != firstBytes.npos)
        return std::u16string(u"binary data (it holds NUL bytes, which text does not)");
    return std::nullopt;
}

} // namespace fielddef::tool
