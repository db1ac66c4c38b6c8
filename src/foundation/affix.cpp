/*
 * Tests prefixes and suffixes by cutting an equally long piece from the text and collating the
 * two.
 */
#include "foundation/affix.h"

#include "platform/text.h"

namespace fielddef {
namespace {

bool collatesEqual(const WString& a, const WString& b, bool caseSensitive)
{
    const int order = caseSensitive ? platform::collate(a.Chars(), b.Chars())
                                    : platform::collateNoCase(a.Chars(), b.Chars());
    return order == 0;
}

} // namespace

bool StartsWith(const WString& text, const WString& prefix, bool caseSensitive)
{
    if (text.Length() < prefix.Length())
        return false;
    // Without case, "Data.txt" and the prefix "data" compare "Data" with "data", which collate as
    // equal.
    return collatesEqual(text.Left(prefix.Length()), prefix, caseSensitive);
}

bool EndsWith(const WString& text, const WString& suffix, bool caseSensitive)
{
    // A text shorter than the suffix cannot end with it.
    if (text.Length() < suffix.Length())
        return false;
    return collatesEqual(text.Right(suffix.Length()), suffix, caseSensitive);
}

} // namespace fielddef
