#pragma once
// A directory of one test's own under the system's temporary directory,
// for files the test makes while it runs; removed with everything in it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::testing {

class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // The directory, and a name inside it, as the program under test names them.
    [[nodiscard]] std::u16string path() const { return root_.u16string(); }
    [[nodiscard]] std::u16string pathOf(const std::u16string& name) const { return (root_ / name).u16string(); }
    // Writes `bytes` to the file `name` (directories on the way are made)
    // and gives its path.
    std::u16string write(const std::u16string& name, std::string_view bytes);
    // Copies the file `source` to `name` (directories on the way are made)
    // and gives its path.
    std::u16string copy(const std::u16string& name, const std::u16string& source);
    // Makes the directory `name` (and those on the way) and gives its path.
    std::u16string makeDirectory(const std::u16string& name);
    // Removes the file `name` made by write before the test ends.
    void remove(const std::u16string& name);

    // The system's path separator.
    static constexpr char16_t separator = char16_t(std::filesystem::path::preferred_separator);

private:
    void makeDirectories(const std::filesystem::path& directory);

    std::filesystem::path root_;
    // Everything made inside, in order. Removed one by one in reverse: the
    // C++ runtime of the Windows build cannot remove a tree whose paths are
    // longer than the system's old limit.
    std::vector<std::filesystem::path> made_;
};

} // namespace fielddef::testing
