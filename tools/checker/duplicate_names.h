#pragma once
// Binding by name takes the first field whose name matches, case ignored,
// so a later field of the same name can only be bound by position.
#include "file_check.h"

#include <cstdint>
#include <optional>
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
class DuplicateNames {
public:
    // `lines[index]` is a field, and every earlier field of `lines` was
    // told before it; the finding names the first field of that name.
    [[nodiscard]] std::optional<Finding> fieldRead(const std::vector<CheckedLine>& lines, std::size_t index);

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t line = 0; // index + 1; 0: empty
    };

    // The first field of each name, in file order. Their fields are copied
    // for firstFieldNamed only once a name is looked up among them, so that
    // a file of ASCII names, which never is, pays an index per field.
    struct FirstFields {
        std::vector<std::size_t> lines; // indices into the lines
        std::vector<FieldDef> fields;   // of the first fields.size() of them

        // The index of the line whose field binding by `name` finds among these.
        [[nodiscard]] std::optional<std::size_t> collated(const std::vector<CheckedLine>& all, const WString& name);
    };

    [[nodiscard]] std::optional<std::size_t> asciiFirst(const std::vector<CheckedLine>& lines, std::size_t index) const;
    void addAscii(std::uint32_t hash, std::size_t index);

    std::vector<Slot> slots_;   // open addressing, a power of two, at most half full
    std::size_t asciiCount_ = 0;
    FirstFields asciiFirsts_;   // for names beyond ASCII
    FirstFields otherFirsts_;   // names beyond ASCII
};

} // namespace fielddef::checker
