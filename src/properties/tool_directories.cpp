#include "properties/tool_directories.h"

#include "foundation/environment.h"
#include "foundation/path.h"
#include "platform/text.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace fielddef {
namespace {

constexpr std::size_t notFound = std::u16string_view::npos;

// One pass over the text, appended into one growing result, so that a pass
// costs the length of its text (cutting off the rest at every reference
// copied the rest each time). False as soon as the result grows past
// maxExpandedLength.
bool expandOnce(std::u16string_view text, WString& result)
{
    std::size_t at = 0;
    while (at < text.size() && result.Length() <= maxExpandedLength) {
        const std::size_t open = text.find(u'%', at);
        if (open == notFound) {
            result.Append(text.data() + at, int(text.size() - at));
            break;
        }
        result.Append(text.data() + at, int(open - at));
        const std::size_t close = text.find(u'%', open + 1); // none: the name runs to the end
        const std::u16string_view name = text.substr(open + 1, close == notFound ? notFound : close - open - 1);
        if (!name.empty())
            result.Append(GetEnv(WString(name)));
        at = close == notFound ? text.size() : close + 1;
    }
    return result.Length() <= maxExpandedLength;
}

bool endsInSeparator(const WString& piece)
{
    const WString last = piece.Right(1);
    return platform::collate(last.Chars(), u"\\") == 0 || platform::collate(last.Chars(), u"/") == 0;
}

WString withSeparator(WString directory)
{
    if (!endsInSeparator(directory))
        directory.Append(u"\\");
    return directory;
}

// The non-empty pieces of a ";"-separated list, each ending in a separator.
std::vector<WString> directoriesOf(const WString& list)
{
    std::vector<WString> directories;
    const std::u16string_view text = list.View();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(u';', at), text.size());
        if (end > at)
            directories.push_back(withSeparator(WString(text.substr(at, end - at))));
        at = end + 1;
    }
    return directories;
}

// Only the directories that name one place whatever the current directory
// and drive: any other would reach a module planted in the current one.
std::vector<WString> fullPathsOnly(std::vector<WString> directories)
{
    std::erase_if(directories, [](const WString& directory) { return !IsFullPath(directory); });
    return directories;
}

// The directory part of a file's path, its last separator included.
WString directoryOf(const std::u16string& file)
{
    const std::size_t last = file.find_last_of(u"\\/");
    return last == notFound ? WString() : WString(std::u16string_view(file).substr(0, last + 1));
}

} // namespace

WString expandEnvironmentReferences(const WString& text)
{
    WString expanded = text;
    for (int pass = 0; pass < maxExpansionPasses && expanded.FindChar(u'%') != expanded.Length(); ++pass) {
        WString result;
        if (!expandOnce(expanded.View(), result))
            return WString();
        expanded = result;
    }
    return expanded;
}

std::vector<WString> listSearchDirectories(const WString& searchPath)
{
    if (searchPath.IsEmpty())
        return {};
    return fullPathsOnly(directoriesOf(expandEnvironmentReferences(searchPath)));
}

std::vector<WString> systemToolDirectories(const platform::SystemLibraryPlaces& places)
{
    std::vector<WString> candidates;
    for (const WString& place :
         {directoryOf(places.applicationFile), WString(places.dllDirectory.c_str()), directoryOf(places.driverFile),
          WString(places.systemDirectory.c_str()), WString(places.windowsDirectory.c_str())})
        candidates.push_back(withSeparator(place));
    std::ranges::copy(directoriesOf(WString(places.pathVariable.c_str())), std::back_inserter(candidates));
    return fullPathsOnly(std::move(candidates));
}

} // namespace fielddef
