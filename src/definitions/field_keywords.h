#pragma once
// The type keywords of a field definition file.
#include "values/field_type.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace fielddef {

// The code of the first keyword the type text begins with, case ignored;
// FT_NONE when none does.
[[nodiscard]] FieldType keywordToFieldType(std::u16string_view typeText);

// The keyword that keywordToFieldType matches, in lower case; null when none does.
[[nodiscard]] const char16_t* matchingKeyword(std::u16string_view typeText);

// Every keyword, in the order they are tried, then a null.
[[nodiscard]] const char16_t* const* fieldKeywords() noexcept;

// keywordToFieldType for the type texts of one read. A file names the same
// few types line after line, and the collation gives one text the same
// answer every time, so each text is collated once and then recognised by
// its code units alone.
class KeywordMemo {
public:
    [[nodiscard]] FieldType typeOf(std::u16string_view typeText);

private:
    // Longer texts, and texts beyond the first `textsKept`, are collated
    // every time: a file of that many types is not the file this is for.
    static constexpr std::size_t longestText = 16;
    static constexpr std::size_t textsKept = 16;
    static constexpr std::size_t places = 2 * textsKept; // a power of two, half of them free
    struct Remembered {
        std::size_t length; // 0: a free place
        char16_t text[longestText];
        FieldType type;
    };
    std::array<Remembered, places> places_{};
    std::size_t kept_ = 0;
};

} // namespace fielddef
