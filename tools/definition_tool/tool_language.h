#pragma once
// Which of its text tables the tool shows. The driver passes its own tool
// title in the host's language, so a title the driver has in some language
// names that language; any other title leaves the choice to the user's
// interface language, and English comes last.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace fielddef::tool {

// A Windows language id: the primary language in the low ten bits, the
// sublanguage above them.
using LanguageId = std::uint16_t;
inline constexpr LanguageId englishUnitedStates = 0x0409;

struct KnownTitle {
    LanguageId language;
    const char16_t* title;
};

// The driver's tool title in every language of the driver's string tables,
// its built-in English first.
[[nodiscard]] std::span<const KnownTitle> knownToolTitles() noexcept;

// The language of the first known title equal to `title`.
[[nodiscard]] std::optional<LanguageId> titleLanguage(std::u16string_view title) noexcept;

// Of `tables`, the one for `wanted`: the same id, or else one of the same
// primary language (and, for Chinese, of the same script).
[[nodiscard]] std::optional<LanguageId> tableFor(LanguageId wanted, std::span<const LanguageId> tables) noexcept;

// The table of the title's language, else of the user interface's, else English.
[[nodiscard]] LanguageId chooseToolLanguage(std::u16string_view title, LanguageId userInterface,
                                            std::span<const LanguageId> tables) noexcept;

} // namespace fielddef::tool
