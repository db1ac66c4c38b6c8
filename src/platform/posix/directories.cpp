// Stand-in for the Windows directory search: every entry, matched by the caller.
#include "platform/directories.h"

#include "platform/text.h"

#include <dirent.h>
#include <sys/stat.h>

namespace fielddef::platform {
namespace {

std::string systemPath(const std::u16string& path) { return toAnsi(path.data(), path.size()); }

} // namespace

bool isDirectory(const char16_t* path)
{
    struct stat status{};
    return stat(systemPath(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::vector<DirectoryEntry>> directoryEntries(const std::u16string& directory, const std::u16string&)
{
    const std::string path = systemPath(directory.empty() ? u"." : directory);
    DIR* const opened = opendir(path.c_str());
    if (!opened)
        return std::nullopt;
    std::vector<DirectoryEntry> entries;
    while (const dirent* entry = readdir(opened)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat status{};
        const bool directory = stat((path + "/" + name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        entries.push_back(DirectoryEntry{fromAnsi(name.data(), name.size()), directory});
    }
    closedir(opened);
    return entries;
}

char16_t pathSeparator() noexcept { return u'/'; }

bool namesIgnoreCase() noexcept { return false; }

} // namespace fielddef::platform
