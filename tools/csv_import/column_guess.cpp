#include "column_guess.h"

#include "driver_form.h"
#include "missing_values.h"
#include "truth_values.h"
#include "typed_row.h"

#include <algorithm>
#include <string>

namespace fielddef::tool {
namespace {

constexpr std::uint64_t largestLong = 2147483647;
constexpr std::uint64_t largestUlong = 4294967295;
constexpr std::uint64_t largestExactInDouble = std::uint64_t(1) << 53;
constexpr std::size_t digitsBeyondCounting = 19;
constexpr std::uint64_t firstDataRow = 2;

std::size_t markIndex(DecimalMark mark) { return mark == DecimalMark::Point ? 0 : 1; }

std::u16string quoted(std::u16string_view value) { return u"'" + std::u16string(value) + u"'"; }

std::u16string rowText(std::uint64_t row)
{
    const std::string digits = std::to_string(row);
    return u"row " + std::u16string(digits.begin(), digits.end());
}

void add(std::u16string& why, const std::u16string& reason)
{
    if (reason.empty())
        return;
    if (!why.empty())
        why += u", ";
    why += reason;
}

bool isLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

} // namespace

void ColumnGuess::take(std::u16string_view value, std::uint64_t row)
{
    if (value.empty())
        return;
    anyContent_ = true;
    if (missingValueMarker(value)) {
        if (firstMarker_.empty())
            firstMarker_ = value;
        return;
    }
    if (first_.row == 0)
        first_ = {row, std::u16string(value)};
    if (sampleRow_ ? *sampleRow_ == row : first_.row == row)
        sample_ = value;
    longest_ = std::max(longest_, value.size());

    const bool numbersBefore = numbers_[0].possible || numbers_[1].possible;
    for (const DecimalMark mark : {DecimalMark::Point, DecimalMark::Comma})
        if (numbers_[markIndex(mark)].possible)
            takeNumber(value, row, mark);
    if (numbersBefore && !numbers_[0].possible && !numbers_[1].possible)
        numbersBroken_ = {row, std::u16string(value)};
    if (dates_.possible) {
        takeDate(value, row);
        if (!dates_.possible)
            datesBroken_ = {row, std::u16string(value)};
    }
    if (truths_.possible) {
        takeTruth(value, row);
        if (!truths_.possible)
            truthsBroken_ = {row, std::u16string(value)};
    }
}

void ColumnGuess::takeNumber(std::u16string_view value, std::uint64_t row, DecimalMark mark)
{
    NumberReading& reading = numbers_[markIndex(mark)];
    const std::optional<NumberForm> form = numberForm(value, mark);
    if (!form || form->leadingZero || (reading.seen > 0 && form->percent != reading.percent)) {
        reading.possible = false;
        leadingZeroBroke_ = leadingZeroBroke_ || (form && form->leadingZero);
        return;
    }
    reading.percent = form->percent;
    reading.allWhole = reading.allWhole && form->whole;
    reading.anyGrouped = reading.anyGrouped || form->grouped;
    reading.anyParentheses = reading.anyParentheses || form->parentheses;
    reading.anyMarkWritten = reading.anyMarkWritten || form->markWritten;
    if (reading.currency.empty())
        reading.currency = form->currency;
    if (form->whole) {
        std::uint64_t& largest = form->negative ? reading.largestNegative : reading.largestPositive;
        largest = std::max(largest, form->magnitude);
        if (reading.beyondExact.row == 0 && (form->digits > digitsBeyondCounting || form->magnitude > largestExactInDouble))
            reading.beyondExact = {row, std::u16string(value)};
    }
    ++reading.seen;
}

void ColumnGuess::takeDate(std::u16string_view value, std::uint64_t row)
{
    DateReading& reading = dates_;
    const std::optional<DateForm> form = dateForm(value);
    const bool timeAndDate = form && (form->kind == MomentKind::Time ? reading.anyDate || reading.anyDateTime : reading.anyTime);
    if (!form || timeAndDate || !((reading.dayFirst && form->dayFirstReads) || (reading.monthFirst && form->monthFirstReads))) {
        reading.possible = false;
        return;
    }
    reading.anyDate = reading.anyDate || form->kind == MomentKind::Date;
    reading.anyTime = reading.anyTime || form->kind == MomentKind::Time;
    reading.anyDateTime = reading.anyDateTime || form->kind == MomentKind::DateTime;
    if (reading.orderDecidedBy.row == 0 && form->dayFirstReads != form->monthFirstReads)
        reading.orderDecidedBy = {row, std::u16string(value)};
    reading.dayFirst = reading.dayFirst && form->dayFirstReads;
    reading.monthFirst = reading.monthFirst && form->monthFirstReads;
    reading.anyOrderOpen = reading.anyOrderOpen || form->orderOpen;
    reading.dotted = reading.dotted || form->dotted;
    reading.twoDigitYear = reading.twoDigitYear || form->twoDigitYear;
    reading.twelveHour = reading.twelveHour || form->twelveHour;
    reading.fraction = reading.fraction || form->fraction;
    reading.zone = reading.zone || form->zone;
    reading.monthName = reading.monthName || form->monthName;
    ++reading.seen;
}

void ColumnGuess::takeTruth(std::u16string_view value, std::uint64_t /*row*/)
{
    TruthReading& reading = truths_;
    const std::optional<bool> truth = truthValue(value);
    if (!truth) {
        reading.possible = false;
        return;
    }
    std::u16string& foreign = *truth ? reading.foreignTrue : reading.foreignFalse;
    if (foreign.empty() && !driverTruthWord(value))
        foreign = value;
    ++reading.seen;
}

std::optional<DecimalMark> ColumnGuess::ownMark() const
{
    const NumberReading& point = numbers_[0];
    const NumberReading& comma = numbers_[1];
    if (point.possible != comma.possible && (point.possible ? point.anyMarkWritten : comma.anyMarkWritten))
        return point.possible ? DecimalMark::Point : DecimalMark::Comma;
    return std::nullopt;
}

std::optional<DateOrder> ColumnGuess::ownOrder() const
{
    if (!dates_.possible || dates_.seen == 0 || dates_.dayFirst == dates_.monthFirst)
        return std::nullopt;
    return dates_.dayFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

std::optional<DecimalMark> ColumnGuess::markFor(const FileHints& hints, bool& hinted) const
{
    hinted = false;
    const bool point = numbers_[0].possible && numbers_[0].seen > 0;
    const bool comma = numbers_[1].possible && numbers_[1].seen > 0;
    if (point && comma) {
        // Read alike both ways unless a mark is written: then the file decides.
        hinted = numbers_[markIndex(hints.mark)].anyMarkWritten;
        return hints.mark;
    }
    if (point || comma)
        return point ? DecimalMark::Point : DecimalMark::Comma;
    return std::nullopt;
}

std::u16string ColumnGuess::stringWhy() const
{
    if (first_.row == 0)
        return firstMarker_.empty() ? u"no values" : u"no values but " + quoted(firstMarker_);
    if (leadingZeroBroke_ && numbersBroken_.row != 0)
        return u"leading zeros in " + rowText(numbersBroken_.row);
    // The kind of value the column held longest before one did not fit.
    struct Kind {
        std::uint64_t seen;
        const Break& broken;
        const char16_t* what;
    };
    const Kind kinds[] = {{std::max(numbers_[0].seen, numbers_[1].seen), numbersBroken_, u"a number"},
                          {dates_.seen, datesBroken_, u"a date or time like the others"},
                          {truths_.seen, truthsBroken_, u"a truth value"}};
    const Kind* longest = nullptr;
    for (const Kind& kind : kinds)
        if (kind.seen > 0 && kind.broken.row != 0 && (!longest || kind.seen > longest->seen))
            longest = &kind;
    if (!longest)
        return {};
    return rowText(longest->broken.row) + u": " + quoted(longest->broken.value) + u" is not " + longest->what;
}

ColumnDecision ColumnGuess::decide(const std::u16string& name, const FileHints& hints) const
{
    ColumnDecision decision;
    FieldRow& row = decision.row;
    std::u16string& why = decision.why;
    FieldType type = FT_STRING;
    ValueForms forms;

    bool hinted = false;
    const std::optional<DecimalMark> mark = first_.row != 0 ? markFor(hints, hinted) : std::nullopt;
    const NumberReading* number = mark ? &numbers_[markIndex(*mark)] : nullptr;
    if (number && number->beyondExact.row != 0 && !number->percent) {
        add(why, u"digits beyond what a number holds exactly (" + rowText(number->beyondExact.row) + u": " +
                     quoted(number->beyondExact.value) + u")");
        number = nullptr;
    }
    if (number) {
        if (number->percent || !number->allWhole)
            type = FT_NUMBER;
        else if (number->largestPositive <= largestLong && number->largestNegative <= largestLong + 1)
            type = FT_INT32;
        else if (number->largestNegative == 0 && number->largestPositive <= largestUlong)
            type = FT_UINT32;
        else
            type = FT_NUMBER;
        if (!number->currency.empty())
            type = FT_CURRENCY;
        if (*mark == DecimalMark::Comma && number->anyMarkWritten)
            add(why, hinted ? u"decimal commas, as " + hints.markWhy : u"decimal commas");
        else if (hinted)
            add(why, u"decimal points, as " + hints.markWhy);
        if (number->anyGrouped)
            add(why, u"thousands separators");
        if (!number->currency.empty())
            add(why, number->currency + (isLetter(number->currency[0]) ? u" code" : u" sign"));
        if (number->anyParentheses)
            add(why, u"parentheses for negative amounts");
        if (number->percent)
            add(why, u"percentages, written divided by 100");
        if (type == FT_UINT32)
            add(why, u"whole numbers above 2147483647");
        else if (type == FT_NUMBER && number->allWhole && !number->percent)
            add(why, u"whole numbers beyond long");
        forms.mark = *mark;
    } else if (first_.row != 0 && dates_.possible) {
        type = dates_.anyTime ? FT_TIME : dates_.anyDateTime ? FT_DATETIME : FT_DATE;
        DateOrder order = dates_.dayFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
        if (dates_.anyOrderOpen) {
            const char16_t* orderWords = u"";
            if (dates_.dayFirst && dates_.monthFirst) {
                order = hints.orderByDefault && dates_.dotted ? DateOrder::DayFirst : hints.order;
                const std::u16string as = hints.orderByDefault && dates_.dotted ? u"as dots suggest" : u"as " + hints.orderWhy;
                orderWords = order == DateOrder::DayFirst ? u"day-first dates, " : u"month-first dates, ";
                add(why, orderWords + as);
            } else {
                orderWords = order == DateOrder::DayFirst ? u"day-first dates (" : u"month-first dates (";
                add(why, orderWords + rowText(dates_.orderDecidedBy.row) + u": " + quoted(dates_.orderDecidedBy.value) + u")");
            }
        }
        if (dates_.monthName)
            add(why, u"month names");
        if (dates_.twoDigitYear)
            add(why, u"two-digit years read as 1930 to 2029");
        if (dates_.twelveHour)
            add(why, u"AM and PM");
        if (dates_.fraction)
            add(why, u"fractions of seconds left out");
        if (dates_.zone)
            add(why, u"time zones left out, the time kept as written");
        forms.order = order;
    } else if (first_.row != 0 && truths_.possible) {
        type = FT_BOOL;
        if (!truths_.foreignTrue.empty() || !truths_.foreignFalse.empty()) {
            std::u16string words = truths_.foreignTrue.empty() ? quoted(truths_.foreignFalse) : quoted(truths_.foreignTrue);
            if (!truths_.foreignTrue.empty() && !truths_.foreignFalse.empty())
                words += u" and " + quoted(truths_.foreignFalse);
            add(why, u"truth values " + words);
        }
    } else {
        add(why, stringWhy());
    }
    if (!firstMarker_.empty() && first_.row != 0)
        add(why, quoted(firstMarker_) + u" read as empty");
    if (!sampleRow_ && first_.row > firstDataRow)
        add(why, u"sample from " + rowText(first_.row));

    const std::u16string written = valueInDriverForm(type, sample_, forms);
    row = typedRow(name, keywordFor(type), std::uint32_t(std::max<std::size_t>(longest_, 1)), written);
    if (written != sample_)
        why += (why.empty() ? u"" : u"; ") + std::u16string(u"sample written as ") + std::u16string(row.sample.View());
    return decision;
}

} // namespace fielddef::tool
