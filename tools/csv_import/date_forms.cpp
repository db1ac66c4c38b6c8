#include "date_forms.h"

#include <array>

namespace fielddef::tool {
namespace {

// Month names of the languages the driver ships where they are Latin
// letters, as far as each is written in full; a name may be cut after its
// third letter (Sep, Sept., Okt).
constexpr std::array<std::array<std::u16string_view, 12>, 6> monthNames = {{
    {u"january", u"february", u"march", u"april", u"may", u"june", u"july", u"august", u"september", u"october",
     u"november", u"december"},
    {u"januar", u"februar", u"m\u00E4rz", u"april", u"mai", u"juni", u"juli", u"august", u"september", u"oktober",
     u"november", u"dezember"},
    {u"janvier", u"f\u00E9vrier", u"mars", u"avril", u"mai", u"juin", u"juillet", u"ao\u00FBt", u"septembre",
     u"octobre", u"novembre", u"d\u00E9cembre"},
    {u"enero", u"febrero", u"marzo", u"abril", u"mayo", u"junio", u"julio", u"agosto", u"septiembre", u"octubre",
     u"noviembre", u"diciembre"},
    {u"gennaio", u"febbraio", u"marzo", u"aprile", u"maggio", u"giugno", u"luglio", u"agosto", u"settembre",
     u"ottobre", u"novembre", u"dicembre"},
    {u"januari", u"februari", u"maart", u"april", u"mei", u"juni", u"juli", u"augustus", u"september", u"oktober",
     u"november", u"december"},
}};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

char16_t lower(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7'))
        return char16_t(c + 0x20);
    return c;
}

bool isLetter(char16_t c)
{
    const char16_t l = lower(c);
    return (l >= u'a' && l <= u'z') || (l >= u'\u00E0' && l <= u'\u00FE' && l != u'\u00F7');
}

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int month, int year)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[month - 1] + (month == 2 && leapYear(year) ? 1 : 0);
}

bool validDate(int year, int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= daysIn(month, year); }

// A moment's parts as written; `first` and `second` are the day and the
// month in an order the form may leave open.
struct Moment {
    bool hasDate = false, hasTime = false, hasSeconds = false;
    bool orderFixed = true; // first is the month, second the day
    int year = 0, first = 0, second = 0;
    int hour = 0, minute = 0, secondOfMinute = 0;
    DateForm form;
};

class Scanner {
public:
    explicit Scanner(std::u16string_view text) : text_(text) {}
    [[nodiscard]] bool atEnd() const { return at_ == text_.size(); }
    [[nodiscard]] char16_t peek(std::size_t ahead = 0) const
    {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : u'\0';
    }
    bool take(char16_t c)
    {
        if (peek() != c)
            return false;
        ++at_;
        return true;
    }
    bool takeAny(std::u16string_view set, char16_t& taken)
    {
        if (atEnd() || set.find(peek()) == set.npos)
            return false;
        taken = text_[at_++];
        return true;
    }
    // From `least` to `most` digits as a number; nothing, having taken nothing, otherwise.
    std::optional<int> number(std::size_t least, std::size_t most, std::size_t* count = nullptr)
    {
        std::size_t n = 0;
        int value = 0;
        while (n < most && isDigit(peek(n)))
            value = value * 10 + (peek(n++) - u'0');
        if (n < least || isDigit(peek(n)))
            return std::nullopt;
        at_ += n;
        if (count)
            *count = n;
        return value;
    }
    std::u16string_view word()
    {
        const std::size_t start = at_;
        while (!atEnd() && isLetter(text_[at_]))
            ++at_;
        return text_.substr(start, at_ - start);
    }
    [[nodiscard]] std::size_t position() const { return at_; }
    void moveTo(std::size_t at) { at_ = at; }

private:
    std::u16string_view text_;
    std::size_t at_ = 0;
};

std::optional<int> monthNamed(std::u16string_view word)
{
    if (word.size() < 3)
        return std::nullopt;
    for (const auto& language : monthNames)
        for (std::size_t month = 0; month < language.size(); ++month) {
            const std::u16string_view name = language[month];
            if (word.size() > name.size())
                continue;
            bool same = true;
            for (std::size_t i = 0; i < word.size() && same; ++i)
                same = lower(word[i]) == name[i];
            if (same)
                return int(month) + 1;
        }
    return std::nullopt;
}

int fullYear(int written, std::size_t digits, DateForm& form)
{
    if (digits != 2)
        return written;
    form.twoDigitYear = true;
    return written < 30 ? 2000 + written : 1900 + written;
}

// 2024-12-31, 2015/01/01, 2024.12.31
bool yearFirst(Scanner& scan, Moment& m)
{
    const std::size_t start = scan.position();
    char16_t separator = 0;
    const auto year = scan.number(4, 4);
    const auto month = year && scan.takeAny(u"-/.", separator) ? scan.number(1, 2) : std::nullopt;
    const auto day = month && scan.take(separator) ? scan.number(1, 2) : std::nullopt;
    if (!day) {
        scan.moveTo(start);
        return false;
    }
    m.year = *year;
    m.first = *month;
    m.second = *day;
    return true;
}

// 31.12.2024, 12/31/24, 31-12-2024: the order is the column's to decide.
bool partsThenYear(Scanner& scan, Moment& m)
{
    const std::size_t start = scan.position();
    char16_t separator = 0;
    std::size_t yearDigits = 0;
    const auto a = scan.number(1, 2);
    const auto b = a && scan.takeAny(u"./-", separator) ? scan.number(1, 2) : std::nullopt;
    const auto year = b && scan.take(separator) ? scan.number(2, 4, &yearDigits) : std::nullopt;
    if (!year || yearDigits == 3) {
        scan.moveTo(start);
        return false;
    }
    m.orderFixed = false;
    m.first = *a;
    m.second = *b;
    m.year = fullYear(*year, yearDigits, m.form);
    m.form.orderOpen = true;
    m.form.dotted = separator == u'.';
    return true;
}

bool yearAfterName(Scanner& scan, Moment& m)
{
    std::size_t digits = 0;
    const auto year = scan.number(2, 4, &digits);
    if (!year || digits == 3)
        return false;
    m.year = fullYear(*year, digits, m.form);
    return true;
}

// Jan 1 2000, January 1, 2000, 1 Jan 2000, 01-Jan-2000, 1. Januar 2000
bool withMonthName(Scanner& scan, Moment& m)
{
    const std::size_t start = scan.position();
    char16_t separator = 0;
    if (const auto month = monthNamed(scan.word())) {
        scan.take(u'.');
        const auto day = scan.takeAny(u" -", separator) ? scan.number(1, 2) : std::nullopt;
        if (day) {
            scan.take(u',');
            if (scan.take(separator) && yearAfterName(scan, m)) {
                m.first = *month;
                m.second = *day;
                m.form.monthName = true;
                return true;
            }
        }
    } else {
        scan.moveTo(start);
        const auto day = scan.number(1, 2);
        if (day) {
            scan.take(u'.');
            if (scan.takeAny(u" -", separator)) {
                const auto month = monthNamed(scan.word());
                scan.take(u'.');
                if (month && scan.take(separator) && yearAfterName(scan, m)) {
                    m.first = *month;
                    m.second = *day;
                    m.form.monthName = true;
                    return true;
                }
            }
        }
    }
    scan.moveTo(start);
    return false;
}

// 8:30, 08:30:00, 10:00:00.000, 08:30:00 AM, 10:00:00Z, 10:00:00+01:00, 10:00:00+01
bool clock(Scanner& scan, Moment& m)
{
    const auto hour = scan.number(1, 2);
    const auto minute = hour && scan.take(u':') ? scan.number(2, 2) : std::nullopt;
    if (!minute)
        return false;
    m.hour = *hour;
    m.minute = *minute;
    if (scan.take(u':')) {
        const auto second = scan.number(2, 2);
        if (!second)
            return false;
        m.secondOfMinute = *second;
        m.hasSeconds = true;
        if (scan.take(u'.') || scan.take(u',')) {
            if (!scan.number(1, 9))
                return false;
            m.form.fraction = true;
        }
    }
    const std::size_t beforeMeridiem = scan.position();
    scan.take(u' ');
    const std::u16string_view meridiem = scan.word();
    if (meridiem.size() == 2 && (lower(meridiem[1]) == u'm') && (lower(meridiem[0]) == u'a' || lower(meridiem[0]) == u'p')) {
        if (m.hour < 1 || m.hour > 12)
            return false;
        m.hour = m.hour % 12 + (lower(meridiem[0]) == u'p' ? 12 : 0);
        m.form.twelveHour = true;
    } else {
        scan.moveTo(beforeMeridiem);
    }
    char16_t sign = 0;
    if (scan.take(u'Z')) {
        m.form.zone = true;
    } else if (scan.takeAny(u"+-", sign)) {
        // +01:00, +0100, or PostgreSQL's +01
        if (!scan.number(2, 2))
            return false;
        if (scan.take(u':') ? !scan.number(2, 2) : (isDigit(scan.peek()) && !scan.number(2, 2)))
            return false;
        m.form.zone = true;
    }
    m.hasTime = true;
    return m.hour <= 23 && m.minute <= 59 && m.secondOfMinute <= 59;
}

std::optional<Moment> moment(std::u16string_view cell)
{
    Moment m;
    Scanner scan(cell);
    m.hasDate = yearFirst(scan, m) || partsThenYear(scan, m) || withMonthName(scan, m);
    if (m.hasDate && !scan.atEnd() && !scan.take(u'T') && !scan.take(u' '))
        return std::nullopt;
    if (!scan.atEnd() && !clock(scan, m))
        return std::nullopt;
    if (!scan.atEnd() || (!m.hasDate && !m.hasTime))
        return std::nullopt;
    if (m.hasDate) {
        const bool monthFirst = validDate(m.year, m.first, m.second);
        const bool dayFirst = m.orderFixed ? monthFirst : validDate(m.year, m.second, m.first);
        m.form.monthFirstReads = monthFirst;
        m.form.dayFirstReads = dayFirst;
        if (!monthFirst && !dayFirst)
            return std::nullopt;
    }
    m.form.kind = !m.hasDate ? MomentKind::Time : m.hasTime ? MomentKind::DateTime : MomentKind::Date;
    return m;
}

void appendDigits(std::u16string& text, int value, int width)
{
    std::u16string digits;
    for (; width > 0 || value > 0; --width, value /= 10)
        digits.insert(digits.begin(), char16_t(u'0' + value % 10));
    text += digits;
}

} // namespace

std::optional<DateForm> dateForm(std::u16string_view cell)
{
    const auto m = moment(cell);
    if (!m)
        return std::nullopt;
    return m->form;
}

std::u16string dateInDriverForm(std::u16string_view cell, DateOrder order)
{
    const auto m = moment(cell);
    if (!m)
        return std::u16string(cell);
    std::u16string text;
    if (m->hasDate) {
        const bool dayFirst = !m->orderFixed && order == DateOrder::DayFirst;
        appendDigits(text, m->year, 4);
        text += u'-';
        appendDigits(text, dayFirst ? m->second : m->first, 2);
        text += u'-';
        appendDigits(text, dayFirst ? m->first : m->second, 2);
    }
    if (m->hasTime) {
        if (m->hasDate)
            text += u' ';
        appendDigits(text, m->hour, 2);
        text += u':';
        appendDigits(text, m->minute, 2);
        if (m->hasSeconds) {
            text += u':';
            appendDigits(text, m->secondOfMinute, 2);
        }
    }
    return text;
}

} // namespace fielddef::tool
