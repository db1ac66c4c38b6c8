#include "support/scratch_directory.h"

#include "support/process_id.h"

#include <gtest/gtest.h>

#include <fstream>
#include <system_error>

namespace fielddef::testing {

ScratchDirectory::ScratchDirectory()
{
    // Tests run in parallel processes whose numbers are reused, and a test
    // that was killed leaves its directory behind: a name is taken only by
    // making its directory, and one already there is passed over.
    static int made = 0;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    const std::string prefix = "fielddef-" + std::to_string(processId()) + "-";
    std::error_code error;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        root_ = temporary / (prefix + std::to_string(++made));
        // For a directory that already exists, create_directory returns false without an error,
        // and the loop goes on to the next number.
        if (std::filesystem::create_directory(root_, error))
            return;
    }
    ADD_FAILURE() << "no scratch directory could be made: " << error.message();
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code error;
    // Reverse order empties each directory before its own turn comes; filesystem::remove refuses
    // one that still has entries.
    for (auto entry = made_.rbegin(); entry != made_.rend(); ++entry)
        EXPECT_TRUE(std::filesystem::remove(*entry, error)) << "scratch entry not removed: " << error.message();
    EXPECT_TRUE(std::filesystem::remove(root_, error)) << "scratch directory not removed: " << error.message();
}

void ScratchDirectory::makeDirectories(const std::filesystem::path& directory)
{
    std::filesystem::path at = root_;
    // For root/a/b this makes root/a, then root/a/b. Only directories newly made are recorded, so
    // a shared parent is removed once. For the root itself the relative path is ".", which already
    // exists and adds nothing.
    for (const std::filesystem::path& part : directory.lexically_relative(root_)) {
        at /= part;
        std::error_code error;
        if (std::filesystem::create_directory(at, error))
            made_.push_back(at);
        EXPECT_FALSE(error) << error.message();
    }
}

std::u16string ScratchDirectory::write(const std::u16string& name, std::string_view bytes)
{
    const std::filesystem::path file = root_ / name;
    makeDirectories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closed before the check, so that a failure while flushing also shows in the stream's state.
    out.close();
    EXPECT_TRUE(out) << "could not write a scratch file";
    made_.push_back(file);
    return file.u16string();
}

std::u16string ScratchDirectory::copy(const std::u16string& name, const std::u16string& source)
{
    const std::filesystem::path file = root_ / name;
    makeDirectories(file.parent_path());
    std::error_code error;
    EXPECT_TRUE(std::filesystem::copy_file(std::filesystem::path(source), file, error))
        << "could not copy into the scratch directory: " << error.message();
    made_.push_back(file);
    return file.u16string();
}

void ScratchDirectory::remove(const std::u16string& name)
{
    const std::filesystem::path file = root_ / name;
    std::error_code error;
    EXPECT_TRUE(std::filesystem::remove(file, error)) << error.message();
    // Forgotten here, or the destructor would try to remove the file again and report a failure.
    std::erase(made_, file);
}

std::u16string ScratchDirectory::makeDirectory(const std::u16string& name)
{
    makeDirectories(root_ / name);
    return pathOf(name);
}

} // namespace fielddef::testing
