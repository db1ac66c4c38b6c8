/*
 * Formats one typed value as UTF-16 text for a caller's buffer. formatAsText lets build pick the
 * formatting by type code and collect the parts in a WorkingText on the stack, then copies the
 * result out through writeText, which cuts and pads it. Parts come either from append, for ASCII
 * characters, or from a platform call that writes into room() and is followed by grow(). The
 * destination is written only when build returns Ok.
 */
#include "values/calendar.h"
#include "values/converters.h"
#include "values/memory_form.h"
#include "values/text_output.h"

#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

namespace fielddef {
namespace {

// The text is built here before it is cut to the caller's size.
class WorkingText {
public:
    void append(std::string_view ascii)
    {
        // The last unit is kept for the terminator; characters that no longer fit are dropped
        // without an error.
        for (const char c : ascii)
            if (length_ < capacity - 1)
                units_[length_++] = char16_t(c);
    }

    // Where a platform call writes a part with its terminator; grow() then
    // takes the length the call reports.
    [[nodiscard]] std::span<char16_t> room(std::size_t most = capacity)
    {
        // The span starts at the current end, so a new part overwrites the terminator that the
        // part before it left there.
        return {units_ + length_, std::min(most, capacity - length_)};
    }
    // The length is added unchecked: it must not count the terminator, nor exceed the room that
    // was handed out.
    void grow(std::size_t written) { length_ += written; }

    void writeTo(void* destination, std::int32_t destinationSize) const
    {
        writeText(units_, length_, destination, destinationSize);
    }

private:
    static constexpr std::size_t capacity = 80;
    char16_t units_[capacity] = {};
    std::size_t length_ = 0;
};

// Room for a date or a time, terminator included.
constexpr std::size_t dateTimeRoom = 32;

// Numbers printed with "%.2f"; the largest, with its sign, fills the 79
// units of the working text.
constexpr double smallestPrinted = 1e-75;
constexpr double largestPrinted = 1e75;

template <class Integer>
void appendDecimal(WorkingText& text, Integer value)
{
    // The longest 64-bit values, such as -9223372036854775808, take 20 characters. to_chars writes
    // no terminator, hence the length from its end pointer, and it prints 8-bit integers as
    // numbers: 65 gives "65", not "A".
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(std::string_view(digits, std::size_t(end - digits)));
}

bool appendNumber(WorkingText& text, double number)
{
    const double magnitude = std::fabs(number);
    // The test is written as a negated range so that a NaN, which fails both comparisons, is
    // refused as well.
    if (!(magnitude >= smallestPrinted && magnitude <= largestPrinted))
        return false; // also zero and not-a-number
    text.grow(platform::formatTwoDecimals(number, text.room()));
    return true;
}

void appendDate(WorkingText& text, const DateTimeValue& value)
{
    text.grow(platform::formatDate(dayToCalendarDate(value.day), text.room(dateTimeRoom)));
}

void appendTime(WorkingText& text, const DateTimeValue& value)
{
    constexpr std::int32_t nanosecondsPerMillisecond = 1000000;
    ClockTime clock = secondsToClock(value.second);
    // secondsToClock sees whole seconds only, so the milliseconds are filled in here. The division
    // truncates: 999999999 nanoseconds give 999, never a carry into the next second.
    clock.millisecond = value.nanosecond / nanosecondsPerMillisecond;
    text.grow(platform::formatTime(clock, text.room(dateTimeRoom)));
}

// Any status but Ok is returned before a part has been appended. FT_MEMO has no case of its own,
// so a caller that wants it treated as text must map it to FT_STRING first.
ConversionStatus build(WorkingText& text, const void* source, FieldType sourceType)
{
    switch (sourceType) {
    case FT_INT8:
        appendDecimal(text, loadValue<std::int8_t>(source));
        break;
    case FT_UINT8:
        appendDecimal(text, loadValue<std::uint8_t>(source));
        break;
    case FT_INT16:
        appendDecimal(text, loadValue<std::int16_t>(source));
        break;
    case FT_UINT16:
        appendDecimal(text, loadValue<std::uint16_t>(source));
        break;
    case FT_INT32:
        appendDecimal(text, loadValue<std::int32_t>(source));
        break;
    case FT_UINT32:
    case FT_RAW32:
        // FT_RAW32 prints unsigned here: the bits 0xFFFFFFFF give 4294967295, while
        // readWholeNumber takes them as -1.
        appendDecimal(text, loadValue<std::uint32_t>(source));
        break;
    case FT_OBJECT: // the pointer's value
        appendDecimal(text, loadValue<std::uintptr_t>(source));
        break;
    case FT_INT64:
        appendDecimal(text, loadValue<std::int64_t>(source));
        break;
    case FT_UINT64:
        appendDecimal(text, loadValue<std::uint64_t>(source));
        break;
    case FT_NUMBER:
        if (!appendNumber(text, loadValue<double>(source)))
            return ConversionStatus::Unsupported;
        break;
    case FT_CURRENCY:
        text.grow(platform::currencyToText(loadValue<std::int64_t>(source), text.room()));
        break;
    case FT_DECIMAL:
        text.grow(platform::decimalToText(loadValue<DecimalValue>(source), text.room()));
        break;
    case FT_BOOL:
        text.append(loadValue<std::uint16_t>(source) != 0 ? "1" : "0");
        break;
    case FT_DATE:
        appendDate(text, loadValue<DateTimeValue>(source));
        break;
    case FT_TIME:
        appendTime(text, loadValue<DateTimeValue>(source));
        break;
    case FT_DATETIME:
        appendDate(text, loadValue<DateTimeValue>(source));
        // The blank lands on the terminator of the date, and the time continues right after it.
        text.append(" ");
        appendTime(text, loadValue<DateTimeValue>(source));
        break;
    case FT_STRING:
        // Text needs no formatting; the separate status lets the caller tell this case from an
        // unsupported type.
        return ConversionStatus::TextToText;
    default:
        return ConversionStatus::Unsupported;
    }
    return ConversionStatus::Ok;
}

} // namespace

ConversionStatus formatAsText(const void* source, FieldType sourceType, void* destination,
                              std::int32_t destinationSize) noexcept
{
    WorkingText text;
    const ConversionStatus status = build(text, source, sourceType);
    if (status == ConversionStatus::Ok)
        text.writeTo(destination, destinationSize);
    return status;
}

} // namespace fielddef
