#pragma once
// Binding by name takes the first field whose name matches, case ignored,
// so a later field of the same name can only be bound by position.
#include "file_check.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fielddef::checker {

// The finding of the field on line `number`, named `name`, whose name the
// field on line `firstNumber` has already.
[[nodiscard]] Finding duplicateNameFinding(const WString& name, std::size_t number, std::size_t firstNumber);

// Told of each field as it is read, it says when an earlier field has the
// same name. Its cost per field stays the same as a file grows for names of
// plain ASCII: equal, case ignored, exactly when their lower-case forms
// are, they are found by the hash of that form. Beyond ASCII what counts as
// the same letter is the platform's collation (Windows folds letters that
// the POSIX stand-in does not, and may fold one to an ASCII letter), so
// such a name is looked up among every first field by firstFieldNamed, the
// lookup of binding by name itself, and every name among the first fields
// beyond ASCII; files hold few.
//
// It keeps the first field of each name and nothing of the other lines, so
// that the lines themselves need not be kept.
class DuplicateNames {
public:
    // `line` is a field, and every earlier field of the file was told
    // before it; the finding names the first field of that name.
    [[nodiscard]] std::optional<Finding> fieldRead(const CheckedLine& line);

private:
    // A first field of a name of plain ASCII: its name in lower case in
    // names_, a few bytes a field where a field of its own would take a
    // hundred.
    struct AsciiFirst {
        std::uint32_t offset;
        std::uint32_t length;
        std::size_t number; // its line
    };

    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t first = 0; // index into asciiFirsts_ + 1; 0: empty
    };

    [[nodiscard]] std::optional<std::size_t> asciiFirst(const CheckedLine& line) const;
    [[nodiscard]] std::u16string_view asciiName(const AsciiFirst& first, std::u16string& buffer) const;
    // The line of the first field that binding by `name` finds among the
    // ASCII first fields, whose fields are made for it only once a name
    // beyond ASCII is looked up, so that a file of ASCII names, which never
    // is, pays nothing for them.
    [[nodiscard]] std::optional<std::size_t> collatedAmongAscii(const WString& name);
    [[nodiscard]] std::optional<std::size_t> collatedAmongOthers(const WString& name) const;
    void addAscii(std::uint32_t hash, std::size_t first);

    std::string names_;                  // the ASCII first fields' names, one after the other
    std::vector<AsciiFirst> asciiFirsts_;
    std::vector<FieldDef> asciiFields_;  // of the first asciiFields_.size() of them, made for collation
    // The first fields of names beyond ASCII, as binding by name compares them, and their lines.
    std::vector<FieldDef> otherFields_;
    std::vector<std::size_t> otherLines_;
    std::vector<Slot> slots_;            // open addressing, a power of two, at most half full
};

} // namespace fielddef::checker
