#pragma once
// The process's current directory, changed for as long as the object lives.
// Windows only.
#include <string>

namespace fielddef::testing {

class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::u16string& directory);
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::u16string previous_;
};

} // namespace fielddef::testing
