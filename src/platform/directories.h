#pragma once
// Directories and the names in them, for the command-line tools' arguments.
#include <optional>
#include <string>
#include <vector>

namespace fielddef::platform {

struct DirectoryEntry {
    std::u16string name; // the long name, without a directory
    bool directory = false;
};

// Whether `path` names a directory.
[[nodiscard]] bool isDirectory(const char16_t* path);

// The entries of `directory` ("." and ".." left out) whose names the
// system matches with `pattern` (* and ?), in no particular order; nothing
// when the directory cannot be read. Windows (FindFirstFileW) also matches
// a name's 8.3 short form, so "*.ttx" finds "a.ttxx": a caller matches the
// long name again. The POSIX stand-in gives every entry.
[[nodiscard]] std::optional<std::vector<DirectoryEntry>> directoryEntries(const std::u16string& directory,
                                                                          const std::u16string& pattern);

// How the system separates a path's directories.
[[nodiscard]] char16_t pathSeparator() noexcept;
// Whether a name matches a pattern whatever the letters' case, as
// Windows's names do and a POSIX shell's patterns do not.
[[nodiscard]] bool namesIgnoreCase() noexcept;

} // namespace fielddef::platform
