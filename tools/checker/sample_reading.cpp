#include "sample_reading.h"

#include "checker_text.h"

#include "definitions/definition_grammar.h"

#include <algorithm>
#include <cstdint>

namespace fielddef::checker {
namespace {

// ASCII digits only, since the readers turn a digit into its value by subtracting u'0'.
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Digits from `at`, at least one; moves `at` past them.
bool digits(const std::u16string& text, std::size_t& at, std::size_t atMost = std::u16string::npos)
{
    const std::size_t start = at;
    while (at < text.size() && at - start < atMost && isDigit(text[at]))
        ++at;
    return at > start;
}

std::optional<std::int64_t> wholeNumber(const std::u16string& text)
{
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+'))
        ++at;
    if (at == text.size())
        return std::nullopt;
    // Past every integer type here the value stays where it is: a number
    // of twenty digits is as far outside a range as one of twelve.
    constexpr std::int64_t beyondEveryType = std::int64_t(1) << 40;
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (!isDigit(text[at]))
            return std::nullopt;
        value = std::min(value * 10 + (text[at] - u'0'), beyondEveryType);
    }
    return negative ? -value : value;
}

// [sign] digits [. digits] [e [sign] digits], with digits on at least one side of the point.
bool decimalNumber(const std::u16string& text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        ++at;
    bool any = digits(text, at);
    if (at < text.size() && text[at] == u'.') {
        ++at;
        // digits must stand before `|| any`, because it also moves the cursor. For "12.50" `any`
        // is already true; the other way round the call would be skipped, `at` would stay before
        // "50" and the final test would refuse the number. ".5" and "5." pass, "." does not.
        any = digits(text, at) || any;
    }
    if (!any)
        return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
            ++at;
        if (!digits(text, at))
            return false;
    }
    return at == text.size();
}

// Exactly `count` digits at `at` as a number.
std::optional<int> fixedDigits(const std::u16string& text, std::size_t& at, std::size_t count)
{
    const std::size_t start = at;
    // Too few digits fail here: the month of "2024-1-31" stops after one. Surplus digits are left
    // unread and fail at the separator the caller expects next. The cursor may have moved on
    // failure, so callers give up then.
    if (!digits(text, at, count) || at - start != count)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = start; i < at; ++i)
        value = value * 10 + (text[i] - u'0');
    return value;
}

// Moves the cursor only on a match, so a caller may try one character and then another at the same
// place.
bool expect(const std::u16string& text, std::size_t& at, char16_t c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// 2024 and 2000 are leap years, 1900 is not.
bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// YYYY-MM-DD, a day that exists.
bool isoDate(const std::u16string& text, std::size_t& at)
{
    const auto year = fixedDigits(text, at, 4);
    if (!year || !expect(text, at, u'-'))
        return false;
    const auto month = fixedDigits(text, at, 2);
    if (!month || *month < 1 || *month > 12 || !expect(text, at, u'-'))
        return false;
    const auto day = fixedDigits(text, at, 2);
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is known to be 1 to 12 here, so the index is within the table. The day may still
    // be missing, which is why the return tests it before reading its value.
    const int days = monthDays[*month - 1] + (*month == 2 && leapYear(*year) ? 1 : 0);
    return day && *day >= 1 && *day <= days;
}

// HH:MM or HH:MM:SS on a 24-hour clock.
bool clockTime(const std::u16string& text, std::size_t& at)
{
    // Only upper limits need a test, as fixedDigits reads no sign. 23:59 passes and 24:00 does
    // not.
    const auto hour = fixedDigits(text, at, 2);
    if (!hour || *hour > 23 || !expect(text, at, u':'))
        return false;
    const auto minute = fixedDigits(text, at, 2);
    if (!minute || *minute > 59)
        return false;
    // The seconds may be absent, but a colon commits to them: "08:30:" fails. Other text after the
    // minutes is left for the caller, so timeOnly refuses "08:30x" by its length.
    if (at < text.size() && text[at] == u':') {
        ++at;
        const auto second = fixedDigits(text, at, 2);
        if (!second || *second > 59)
            return false;
    }
    return true;
}

bool dateOnly(const std::u16string& text)
{
    std::size_t at = 0;
    return isoDate(text, at) && at == text.size();
}

bool timeOnly(const std::u16string& text)
{
    std::size_t at = 0;
    return clockTime(text, at) && at == text.size();
}

bool dateAndTime(const std::u16string& text)
{
    std::size_t at = 0;
    if (!isoDate(text, at))
        return false;
    // A date alone is enough for a datetime field.
    if (at == text.size())
        return true;
    return (expect(text, at, u' ') || expect(text, at, u'T')) && clockTime(text, at) && at == text.size();
}

bool truthValue(const std::u16string& sample)
{
    const std::u16string text = asciiLowerCase(sample);
    return text == u"0" || text == u"1" || text == u"true" || text == u"false" || text == u"yes" || text == u"no";
}

// Both ends are inclusive. 64 bits hold the lowest long and the highest ulong alike.
struct Range {
    std::int64_t low;
    std::int64_t high;
    const char16_t* name;
};

// An empty result means the type is no integer type, and sends sampleProblem on to its switch.
std::optional<Range> integerRange(FieldType type)
{
    switch (type) {
    case FT_INT8: return Range{-128, 127, u"char"};
    case FT_UINT8: return Range{0, 255, u"byte"};
    case FT_INT16: return Range{-32768, 32767, u"short"};
    case FT_UINT16: return Range{0, 65535, u"ushort"};
    case FT_INT32: return Range{-2147483648LL, 2147483647LL, u"long"};
    case FT_UINT32: return Range{0, 4294967295LL, u"ulong"};
    default: return std::nullopt;
    }
}

// `what` brings its own leading space. The sample goes in unaltered; the text report makes control
// characters visible when it prints the message.
SampleProblem problem(Rule rule, const std::u16string& sample, const std::u16string& what)
{
    return {rule, u"the sample '" + sample + u"'" + what};
}


} // namespace

std::optional<MeantType> keywordHolding(std::u16string_view sample)
{
    const auto value = wholeNumber(std::u16string(sample));
    if (!value)
        return std::nullopt;
    for (const FieldType type : {FT_INT32, FT_UINT32}) {
        const Range range = *integerRange(type);
        if (*value >= range.low && *value <= range.high)
            return MeantType{range.name, std::nullopt};
    }
    // A double holds every whole number of 15 digits exactly; a longer one
    // only as the text of its digits.
    const std::size_t digitCount = sample.size() - (sample[0] == u'-' || sample[0] == u'+' ? 1 : 0);
    if (digitCount <= 15)
        return MeantType{u"number", std::nullopt};
    return MeantType{u"string", int(sample.size())};
}

std::optional<SampleProblem> sampleProblem(const FieldDef& field, const std::u16string& sample)
{
    if (sample.empty())
        return std::nullopt;
    if (const auto range = integerRange(field.type)) {
        const auto value = wholeNumber(sample);
        if (!value)
            return problem(Rule::SampleNotWholeNumber, sample, u" is not a whole number");
        if (*value < range->low || *value > range->high)
            return problem(Rule::SampleOutOfRange, sample,
                           u" is outside the range of " + std::u16string(range->name) + u" (" +
                               decimalText(std::int32_t(range->low)) + u" to " + decimalText(std::uint32_t(range->high)) + u")");
        return std::nullopt;
    }
    switch (field.type) {
    case FT_NUMBER:
    case FT_CURRENCY:
        if (!decimalNumber(sample))
            return problem(Rule::SampleNotNumber, sample,
                           u" is not a number (write it with digits and a decimal point, like 12.50)");
        return std::nullopt;
    case FT_BOOL:
        if (!truthValue(sample))
            return problem(Rule::SampleNotTruthValue, sample, u" is not a truth value (write 1 or 0, true or false, yes or no)");
        return std::nullopt;
    case FT_DATE:
        if (!dateOnly(sample))
            return problem(Rule::SampleNotDate, sample, u" is not a date (write it as YYYY-MM-DD, like 2024-01-31)");
        return std::nullopt;
    case FT_TIME:
        if (!timeOnly(sample))
            return problem(Rule::SampleNotTime, sample, u" is not a time (write it as HH:MM or HH:MM:SS, like 08:30)");
        return std::nullopt;
    case FT_DATETIME:
        if (!dateAndTime(sample))
            return problem(Rule::SampleNotDateTime, sample,
                           u" is not a date and time (write it as YYYY-MM-DD HH:MM, like 2024-01-31 08:30)");
        return std::nullopt;
    case FT_STRING: {
        const std::size_t declared = std::size_t(stringCharacters(field.length));
        if (sample.size() > declared)
            return problem(Rule::SampleTooLong, sample,
                           u" has " + decimalText(std::uint32_t(sample.size())) +
                               u" characters, more than the declared length " + decimalText(std::uint32_t(declared)));
        return std::nullopt;
    }
    default:
        return std::nullopt; // memo and blob hold anything
    }
}

} // namespace fielddef::checker
