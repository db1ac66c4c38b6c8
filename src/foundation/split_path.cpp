/*
 * Cuts a path at two places found by scanning: after its last separator, then at the last dot
 * behind that. The drive is taken off first, so "C:name" has an empty directory.
 */
#include "foundation/split_path.h"

namespace fielddef {

namespace {

constexpr int maxComponentLength = 255;

bool isSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

WString component(const char16_t* chars, int begin, int end)
{
    return WString(chars + begin, end - begin).Left(maxComponentLength);
}

} // namespace

PathParts SplitPathParts(const WString& path)
{
    const char16_t* chars = path.Chars();
    const int length = path.Length();
    PathParts parts;

    int at = 0;
    if (length >= 2 && chars[1] == u':') {
        parts.drive = WString(chars, 2);
        at = 2;
    }
    int nameStart = at;
    for (int i = at; i < length; ++i)
        if (isSeparator(chars[i]))
            nameStart = i + 1;
    // Without a dot in the file name this stays at the end and the extension is empty. The scan
    // stops at nameStart, so "a.b\c" has none either, while ".x" is all extension.
    int dot = length;
    for (int i = length - 1; i >= nameStart; --i) {
        if (chars[i] == u'.') {
            dot = i;
            break;
        }
    }
    parts.directory = component(chars, at, nameStart);
    parts.baseName = component(chars, nameStart, dot);
    parts.extension = component(chars, dot, length);
    return parts;
}

} // namespace fielddef
