// Stand-in without the Windows locale: no date or time can be formatted,
// which the text formatter answers with an empty part of its text.
#include "platform/date_format.h"

namespace fielddef::platform {

std::size_t formatDate(const CalendarDate&, std::span<char16_t>) noexcept { return 0; }
std::size_t formatTime(const ClockTime&, std::span<char16_t>) noexcept { return 0; }

} // namespace fielddef::platform
