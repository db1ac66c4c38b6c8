#pragma once
// A CSV column's type, guessed from its values one at a time: what each
// kind of value the column may hold has seen so far, never the values.
#include "date_forms.h"
#include "field_row.h"
#include "number_forms.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fielddef::tool {

// What the whole file says for what one column leaves open, and why, in
// words that follow "as" (", as the ';' separator suggests").
struct FileHints {
    DecimalMark mark = DecimalMark::Point;
    std::u16string markWhy;
    DateOrder order = DateOrder::MonthFirst;
    std::u16string orderWhy;
    bool orderByDefault = true; // no option, column or separator said it
};

// A column's row, and what was decided for it and why: empty when its
// type was plain (its values were in the driver's own form throughout).
struct ColumnDecision {
    FieldRow row;
    std::u16string why;
};

class ColumnGuess {
public:
    // `sampleRow`: the row whose value is the sample; without it, the
    // first non-empty value is.
    explicit ColumnGuess(std::optional<std::uint64_t> sampleRow = std::nullopt) : sampleRow_(sampleRow) {}

    // The column's value in `row` (rows as a spreadsheet numbers them, the
    // header row 1), as a definition line can hold it (cell_text.h).
    void take(std::u16string_view value, std::uint64_t row);

    // Whether no cell of the column held anything.
    [[nodiscard]] bool empty() const { return !anyContent_; }
    // The decimal mark and the date order that the column's own values
    // decide, if they do.
    [[nodiscard]] std::optional<DecimalMark> ownMark() const;
    [[nodiscard]] std::optional<DateOrder> ownOrder() const;

    // The row of the column `name` (already as a line holds it): the type
    // that holds every value, a string's length as its longest value, the
    // sample in the driver's own form; the line shortened where it would
    // be longer than the reader reads.
    [[nodiscard]] ColumnDecision decide(const std::u16string& name, const FileHints& hints) const;

    // Where a kind of value stopped fitting the column.
    struct Break {
        std::uint64_t row = 0; // 0: it never did
        std::u16string value;
    };

    struct NumberReading {
        bool possible = true;
        bool allWhole = true, percent = false, anyGrouped = false, anyParentheses = false, anyMarkWritten = false;
        std::uint64_t largestPositive = 0, largestNegative = 0;
        std::u16string currency; // the first sign or code seen
        Break beyondExact;       // the first whole number a double does not hold exactly
        std::uint64_t seen = 0;
    };
    struct DateReading {
        bool possible = true;
        bool anyDate = false, anyTime = false, anyDateTime = false;
        bool dayFirst = true, monthFirst = true, anyOrderOpen = false, dotted = false;
        bool twoDigitYear = false, twelveHour = false, fraction = false, zone = false, monthName = false;
        Break orderDecidedBy;
        std::uint64_t seen = 0;
    };
    struct TruthReading {
        bool possible = true;
        std::u16string foreignTrue, foreignFalse; // the first words beyond the driver's own
        std::uint64_t seen = 0;
    };

private:
    void takeNumber(std::u16string_view value, std::uint64_t row, DecimalMark mark);
    void takeDate(std::u16string_view value, std::uint64_t row);
    void takeTruth(std::u16string_view value, std::uint64_t row);
    [[nodiscard]] std::optional<DecimalMark> markFor(const FileHints& hints, bool& hinted) const;
    [[nodiscard]] std::u16string stringWhy() const;

    std::optional<std::uint64_t> sampleRow_;
    NumberReading numbers_[2]; // with a decimal point, with a decimal comma
    DateReading dates_;
    TruthReading truths_;
    Break numbersBroken_, datesBroken_, truthsBroken_;
    bool leadingZeroBroke_ = false;
    Break first_;  // the first value that is neither empty nor a marker
    std::u16string sample_;
    std::u16string firstMarker_;
    std::size_t longest_ = 0;
    bool anyContent_ = false;
};

} // namespace fielddef::tool
