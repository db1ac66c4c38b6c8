#include "foundation/path.h"

#include "foundation/affix.h"
#include "foundation/split_path.h"

#include <string_view>
#include <vector>

namespace fielddef {
namespace {

constexpr char16_t backslash = u'\\';
constexpr char16_t slash = u'/';
constexpr char16_t colon = u':';

bool isSeparator(char16_t c) { return c == backslash || c == slash; }

// The non-empty pieces between separators: a run of separators cuts once.
std::vector<WString> piecesOf(const WString& text)
{
    std::vector<WString> pieces;
    const char16_t* chars = text.Chars();
    const int length = text.Length();
    int start = 0;
    for (int at = 0; at <= length; ++at) {
        if (at == length || isSeparator(chars[at])) {
            if (at > start)
                pieces.emplace_back(chars + start, at - start);
            start = at + 1;
        }
    }
    return pieces;
}

bool isCodeUnits(const WString& piece, std::u16string_view text)
{
    return std::u16string_view(piece.Chars(), std::size_t(piece.Length())) == text;
}

} // namespace

bool IsRelativePath(const WString& path)
{
    const WString text = path.Trimmed();
    const char16_t* chars = text.Chars();
    if (text.Length() >= 2 && chars[0] == backslash && chars[1] == backslash)
        return false;
    return text.FindChar(colon) == text.Length();
}

bool IsFullPath(const WString& path)
{
    const std::u16string_view text = path.View();
    if (text.size() >= 2 && isSeparator(text[0]) && isSeparator(text[1]))
        return true;
    if (text.size() < 3 || text[1] != colon || !isSeparator(text[2]))
        return false;
    return (text[0] >= u'A' && text[0] <= u'Z') || (text[0] >= u'a' && text[0] <= u'z');
}

// Paths have no length limit here: every part lives in a WString or in
// the segment list, so a path longer than the system's MAX_PATH is
// resolved in full (nothing is cut off, so a long path never turns into a
// shorter one naming some other file) and it is left to the file system to
// refuse it when it is opened.
WString ResolvePath(const WString& path, const WString& base)
{
    if (path.IsEmpty() || !IsRelativePath(path))
        return path;

    const WString relative = path.Trimmed();
    const WString backslashText(backslash);
    const WString slashText(slash);
    const bool endsInSeparator =
        EndsWith(relative, backslashText, false) || EndsWith(relative, slashText, false);
    const bool rooted = StartsWith(relative, backslashText, false) || StartsWith(relative, slashText, false);

    WString directory = base.Trimmed();
    if (!EndsWith(directory, backslashText, false) && !EndsWith(directory, slashText, false))
        directory.PushBack(backslash);

    // Only the drive is taken from the splitter: its directory part is
    // capped, and the base ends in a separator, so all the rest is directory.
    const WString drive = SplitPathParts(directory).drive;
    directory = directory.Tail(drive.Length());

    std::vector<WString> segments;
    if (!rooted)
        segments = piecesOf(directory); // "." and ".." of the base stay as they are
    for (const WString& piece : piecesOf(relative)) {
        if (isCodeUnits(piece, u"."))
            continue;
        if (isCodeUnits(piece, u"..")) {
            if (!segments.empty())
                segments.pop_back();
            continue;
        }
        segments.push_back(piece);
    }

    if (drive.IsEmpty() || segments.empty())
        return relative;
    WString resolved(drive);
    for (const WString& segment : segments) {
        resolved.PushBack(backslash);
        resolved.Append(segment);
    }
    if (endsInSeparator)
        resolved.PushBack(backslash);
    return resolved;
}

} // namespace fielddef
