#include "severity.h"

namespace fielddef::toolkit {

const char* severityName(Severity severity) noexcept
{
    switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Note: return "note";
    }
    return "";
}

} // namespace fielddef::toolkit
