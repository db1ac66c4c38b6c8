#pragma once
// Plain aligned text for people, or JSON for scripts.
#include <string>
#include <utility>
#include <vector>

class Report {
public:
    explicit Report(bool json) : json_(json) {}

    // A section of name/value lines.
    void section(const std::string& title, const std::vector<std::pair<std::string, std::string>>& lines);
    // A section holding a table: a header row and rows of cells.
    void table(const std::string& title, const std::vector<std::string>& header,
               const std::vector<std::vector<std::string>>& rows);
    void print() const;

private:
    bool json_;
    std::string text_;
    std::vector<std::string> jsonMembers_;
};

// UTF-16 from the driver to UTF-8 for the terminal.
std::string utf8(const wchar_t* text);
