#pragma once
// How much a finding matters, in every tool that reports findings.
#include <cstdint>

namespace fielddef::toolkit {

enum class Severity : std::uint8_t {
    Error,   // a line the driver drops, or a logon that fails
    Warning, // read, but not as the designer meant
    Note,    // worth knowing; changes no exit status
};

// "error", "warning", "note": the words of the reports, of SARIF's levels
// and of the format guide's rule table alike.
[[nodiscard]] const char* severityName(Severity severity) noexcept;

} // namespace fielddef::toolkit
