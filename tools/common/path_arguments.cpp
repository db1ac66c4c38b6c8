#include "path_arguments.h"

#include "platform/directories.h"
#include "platform/files.h"

#include <algorithm>

namespace fielddef::toolkit {
namespace {

char16_t folded(char16_t c, bool ignoreCase)
{
    return ignoreCase && c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool hasWildcard(std::u16string_view text) { return text.find_first_of(u"*?") != std::u16string_view::npos; }

bool endsWith(std::u16string_view name, std::u16string_view extension)
{
    return name.size() > extension.size() &&
           matchesPattern(name.substr(name.size() - extension.size()), extension, true);
}

// Where the last directory ends in `path`: after its separator; 0 when it has none.
std::size_t nameStart(std::u16string_view path)
{
    const std::u16string_view separators = platform::pathSeparator() == u'\\' ? u"\\/:" : u"/";
    const std::size_t at = path.find_last_of(separators);
    return at == std::u16string_view::npos ? 0 : at + 1;
}

// The entries of a directory, in the order of their names.
std::vector<platform::DirectoryEntry> sortedEntries(const std::u16string& directory, const std::u16string& pattern)
{
    std::vector<platform::DirectoryEntry> entries = platform::directoryEntries(directory, pattern).value_or(
        std::vector<platform::DirectoryEntry>{});
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

class Expansion {
public:
    explicit Expansion(std::u16string_view extension) : extension_(extension) {}

    void add(const std::u16string& argument)
    {
        const std::size_t before = result_.files.size();
        if (argument != u"-" && platform::isDirectory(argument.c_str())) {
            walk(argument);
        } else if (hasWildcard(argument.substr(nameStart(argument))) && !hasWildcard(argument.substr(0, nameStart(argument))) &&
                   !platform::fileExists(argument.c_str())) {
            match(argument);
        } else {
            result_.files.push_back(argument);
            return;
        }
        if (result_.files.size() == before)
            result_.unmatched.push_back(argument);
    }

    PathArguments take() { return std::move(result_); }

private:
    // Every file of the extension under `directory`, named from it on.
    void walk(const std::u16string& directory)
    {
        std::u16string prefix = directory;
        if (nameStart(prefix) != prefix.size())
            prefix += platform::pathSeparator();
        for (const platform::DirectoryEntry& entry : sortedEntries(directory, u"*")) {
            if (entry.directory) {
                if (!entry.name.starts_with(u'.'))
                    walk(prefix + entry.name);
            } else if (endsWith(entry.name, extension_)) {
                result_.files.push_back(prefix + entry.name);
            }
        }
    }

    void match(const std::u16string& argument)
    {
        const std::u16string prefix = argument.substr(0, nameStart(argument));
        const std::u16string pattern = argument.substr(prefix.size());
        // The system may match a short name; the long one must match too.
        for (const platform::DirectoryEntry& entry : sortedEntries(prefix, pattern))
            if (!entry.directory && matchesPattern(entry.name, pattern, platform::namesIgnoreCase()))
                result_.files.push_back(prefix + entry.name);
    }

    std::u16string_view extension_;
    PathArguments result_;
};

} // namespace

bool matchesPattern(std::u16string_view name, std::u16string_view pattern, bool ignoreCase)
{
    // The last * seen and where in the name it began to stand for.
    std::size_t star = std::u16string_view::npos;
    std::size_t starName = 0;
    std::size_t n = 0;
    std::size_t p = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || folded(pattern[p], ignoreCase) == folded(name[n], ignoreCase))) {
            ++p;
            ++n;
        } else if (star != std::u16string_view::npos) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

PathArguments expandPathArguments(const std::vector<std::u16string>& arguments, std::u16string_view extension)
{
    Expansion expansion(extension);
    for (const std::u16string& argument : arguments)
        expansion.add(argument);
    return expansion.take();
}

} // namespace fielddef::toolkit
