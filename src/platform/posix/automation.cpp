// Stand-in without OLE Automation: every conversion reports failure, which
// the value conversions answer with zero or the empty text.
#include "platform/automation.h"

namespace fielddef::platform {

std::size_t currencyToText(std::int64_t, std::span<char16_t>) noexcept { return 0; }
std::size_t decimalToText(const Decimal&, std::span<char16_t>) noexcept { return 0; }

std::optional<std::int64_t> textToCurrency(const char16_t*) noexcept { return std::nullopt; }
std::optional<std::int64_t> decimalToCurrency(const Decimal&) noexcept { return std::nullopt; }
std::optional<Decimal> textToDecimal(const char16_t*) noexcept { return std::nullopt; }
std::optional<Decimal> doubleToDecimal(double) noexcept { return std::nullopt; }
std::optional<double> decimalToDouble(const Decimal&) noexcept { return std::nullopt; }
std::optional<Decimal> decimalIntegerPart(const Decimal&) noexcept { return std::nullopt; }

} // namespace fielddef::platform
