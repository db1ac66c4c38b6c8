#include "number_forms.h"

#include <algorithm>
#include <array>

namespace fielddef::tool {
namespace {

// Signs and codes as exports write them, longest first where one begins another.
constexpr std::array<std::u16string_view, 20> currencySigns = {
    u"US$", u"R$", u"$", u"\u20AC", u"\u00A3", u"\u00A5", u"\uFFE5", u"\u20B9", u"\u20BD", u"\u20A9",
    u"\u20BA", u"\u20AA", u"z\u0142", u"K\u010D", u"kr", u"Fr.", u"\u00A2", u"\u20AB", u"\u20B1", u"\u20A6"};
constexpr std::array<std::u16string_view, 24> currencyCodes = {
    u"EUR", u"USD", u"GBP", u"CHF", u"JPY", u"CNY", u"SEK", u"NOK", u"DKK", u"PLN", u"CZK", u"HUF",
    u"CAD", u"AUD", u"NZD", u"BRL", u"MXN", u"INR", u"RUB", u"ZAR", u"HKD", u"SGD", u"TRY", u"KRW"};

constexpr std::uint64_t beyondNineteenDigits = 1000000000000000000ULL; // 10^18: one more digit may overflow
constexpr std::size_t digitsBeyondCounting = 19;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isSpace(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

char16_t decimalChar(DecimalMark mark) { return mark == DecimalMark::Point ? u'.' : u','; }

bool isGroupChar(char16_t c, DecimalMark mark) { return mark == DecimalMark::Point ? c == u',' : (c == u'.' || isSpace(c)); }

// The pieces of a number as written, each a stretch of the cell.
struct Pieces {
    NumberForm form;
    std::u16string_view integer; // digits and separators
    std::u16string_view fraction;
    std::u16string_view exponent; // after the "e", its sign included
    bool hasPoint = false;
    char16_t sign = 0; // '+' or '-' as written; parentheses give '-'
};

class Scanner {
public:
    explicit Scanner(std::u16string_view text) : text_(text) {}
    [[nodiscard]] bool atEnd() const { return at_ == text_.size(); }
    [[nodiscard]] char16_t peek() const { return atEnd() ? u'\0' : text_[at_]; }
    bool take(char16_t c)
    {
        if (peek() != c)
            return false;
        ++at_;
        return true;
    }
    void skipSpaces()
    {
        while (!atEnd() && isSpace(text_[at_]))
            ++at_;
    }
    std::u16string_view currency()
    {
        if (atEnd() || isDigit(text_[at_]))
            return {}; // as nearly every cell: no sign to look for
        const std::u16string_view rest = text_.substr(at_);
        for (const std::u16string_view sign : currencySigns)
            if (rest.starts_with(sign))
                return taken(sign.size());
        for (const std::u16string_view code : currencyCodes)
            if (rest.starts_with(code) && (rest.size() == code.size() || !isLetter(rest[code.size()])))
                return taken(code.size());
        return {};
    }
    char16_t sign()
    {
        if (take(u'-') || take(u'\u2212'))
            return u'-';
        return take(u'+') ? u'+' : 0;
    }
    std::u16string_view digits()
    {
        const std::size_t start = at_;
        while (!atEnd() && isDigit(text_[at_]))
            ++at_;
        return text_.substr(start, at_ - start);
    }
    std::size_t position() const { return at_; }
    void moveTo(std::size_t at) { at_ = at; }
    std::u16string_view from(std::size_t start) const { return text_.substr(start, at_ - start); }

private:
    std::u16string_view taken(std::size_t length)
    {
        const std::u16string_view piece = text_.substr(at_, length);
        at_ += length;
        return piece;
    }

    std::u16string_view text_;
    std::size_t at_ = 0;
};

// Digits in groups of three after a first group of one to three: 1,234,567.
bool integerPart(Scanner& scan, DecimalMark mark, Pieces& pieces)
{
    const std::size_t start = scan.position();
    const std::u16string_view first = scan.digits();
    bool grouped = false;
    if (!first.empty() && first.size() <= 3) {
        for (;;) {
            const std::size_t before = scan.position();
            const char16_t c = scan.peek();
            if (!isGroupChar(c, mark))
                break;
            scan.moveTo(before + 1);
            if (scan.digits().size() != 3) {
                scan.moveTo(before); // no group: the separator is something else
                break;
            }
            grouped = true;
        }
    }
    pieces.integer = scan.from(start);
    pieces.form.grouped = grouped;
    return true;
}

bool amount(Scanner& scan, DecimalMark mark, Pieces& pieces)
{
    integerPart(scan, mark, pieces);
    if (scan.take(decimalChar(mark))) {
        pieces.hasPoint = true;
        pieces.fraction = scan.digits();
    }
    if (pieces.integer.empty() && pieces.fraction.empty())
        return false;
    const std::size_t beforeExponent = scan.position();
    if (scan.take(u'e') || scan.take(u'E')) {
        const std::size_t start = scan.position();
        scan.sign();
        if (scan.digits().empty() || pieces.form.grouped) {
            scan.moveTo(beforeExponent);
        } else {
            pieces.exponent = scan.from(start);
        }
    }
    return true;
}

std::optional<Pieces> pieces(std::u16string_view cell, DecimalMark mark)
{
    Pieces pieces;
    NumberForm& form = pieces.form;
    Scanner scan(cell);
    const bool parentheses = scan.take(u'(');
    pieces.sign = scan.sign();
    scan.skipSpaces();
    form.currency = scan.currency();
    scan.skipSpaces();
    if (!form.currency.empty() && pieces.sign == 0)
        pieces.sign = scan.sign(); // $-12.00
    if (!amount(scan, mark, pieces))
        return std::nullopt;
    const std::size_t beforeSuffix = scan.position();
    scan.skipSpaces();
    if (scan.take(u'%')) {
        form.percent = true;
    } else if (form.currency.empty()) {
        form.currency = scan.currency();
    }
    if (!form.percent && form.currency.empty())
        scan.moveTo(beforeSuffix);
    if (parentheses && (pieces.sign != 0 || !scan.take(u')')))
        return std::nullopt;
    // A percentage in the e form would need its exponent moved: none is written so.
    if (!scan.atEnd() || (form.percent && (!form.currency.empty() || !pieces.exponent.empty())))
        return std::nullopt;
    if (parentheses) {
        pieces.sign = u'-';
        form.parentheses = true;
    }
    form.negative = pieces.sign == u'-';
    form.whole = !pieces.hasPoint && pieces.exponent.empty();
    form.markWritten = pieces.hasPoint || form.grouped;
    const std::u16string_view integer = pieces.integer;
    form.leadingZero = integer.size() >= 2 && integer[0] == u'0' && isDigit(integer[1]);
    for (const char16_t c : integer) {
        if (!isDigit(c))
            continue;
        ++form.digits;
        if (form.magnitude < beyondNineteenDigits)
            form.magnitude = form.magnitude * 10 + std::uint64_t(c - u'0');
    }
    return pieces;
}

std::u16string digitsOf(std::u16string_view part)
{
    std::u16string digits;
    std::copy_if(part.begin(), part.end(), std::back_inserter(digits), isDigit);
    return digits;
}

// The digits with the point two places to the left: 15 gives 0.15, 12.5 gives 0.125.
std::u16string hundredth(const std::u16string& integer, const std::u16string& fraction)
{
    std::u16string all = integer + fraction;
    std::ptrdiff_t point = std::ptrdiff_t(integer.size()) - 2;
    if (point <= 0) {
        all.insert(0, std::size_t(1 - point), u'0');
        point = 1;
    }
    std::u16string whole = all.substr(0, std::size_t(point));
    whole.erase(0, std::min(whole.find_first_not_of(u'0'), whole.size() - 1));
    return whole + u"." + all.substr(std::size_t(point));
}

} // namespace

std::optional<NumberForm> numberForm(std::u16string_view cell, DecimalMark mark)
{
    if (!cell.empty() && cell.size() <= digitsBeyondCounting && std::all_of(cell.begin(), cell.end(), isDigit)) {
        NumberForm plain; // digits alone, as most numbers are: read at once
        plain.digits = cell.size();
        plain.leadingZero = cell.size() >= 2 && cell[0] == u'0';
        for (const char16_t c : cell)
            plain.magnitude = plain.magnitude * 10 + std::uint64_t(c - u'0');
        return plain;
    }
    const auto read = pieces(cell, mark);
    if (!read)
        return std::nullopt;
    return read->form;
}

std::u16string numberInDriverForm(std::u16string_view cell, DecimalMark mark)
{
    const auto read = pieces(cell, mark);
    if (!read)
        return std::u16string(cell);
    std::u16string text;
    if (read->sign != 0)
        text += read->sign;
    const std::u16string integer = digitsOf(read->integer);
    if (read->form.percent) {
        text += hundredth(integer, std::u16string(read->fraction));
        return text;
    }
    text += integer;
    if (read->hasPoint)
        text.append(u".").append(read->fraction);
    if (!read->exponent.empty())
        text.append(u"e").append(read->exponent);
    return text;
}

} // namespace fielddef::tool
