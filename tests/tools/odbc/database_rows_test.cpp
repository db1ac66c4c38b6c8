// A database's first-row values as the samples of their fields: written
// in the driver's form, whatever form the database gives them in.
#include "database_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace fielddef::odbc;

namespace {

struct Case {
    const char* label;
    SQLSMALLINT sqlType;
    std::u16string typeName;
    std::optional<std::u16string> value;
    std::u16string sample;
    bool noted;
};

} // namespace

TEST(DatabaseRows, SamplesAreWrittenInTheDriversForm)
{
    const Case cases[] = {
        {"money with its sign and separators", SQL_DECIMAL, u"money", u"$1,234.56", u"1234.56", true},
        {"a negative amount", SQL_NUMERIC, u"numeric", u"-12.50", u"-12.50", false},
        {"a whole number", SQL_INTEGER, u"int4", u"70000", u"70000", false},
        {"a timestamp with a fraction and an offset", SQL_TYPE_TIMESTAMP, u"timestamptz", u"2024-02-29 13:45:00.123+01",
         u"2024-02-29 13:45:00", true},
        {"a time with a fraction", SQL_TYPE_TIME, u"time", u"13:45:00.5", u"13:45:00", true},
        {"a date as the driver writes it", SQL_TYPE_DATE, u"date", u"2024-02-29", u"2024-02-29", false},
        {"a truth value in PostgreSQL's letter", SQL_VARCHAR, u"boolean", u"t", u"true", true},
        {"a truth value in the driver's own word", SQL_BIT, u"bit", u"1", u"1", false},
        {"text that looks like money stays text", SQL_VARCHAR, u"varchar", u"$12.34", u"$12.34", false},
        {"NULL", SQL_DECIMAL, u"money", std::nullopt, u"", false},
    };
    for (const Case& c : cases) {
        SampledColumns sampled;
        sampled.columns.push_back({u"c", c.sqlType, c.typeName, 10, 2, false});
        sampled.hasSample = true;
        sampled.sample.push_back(c.value);
        const DatabaseRows made = rowsFromColumns(sampled);
        ASSERT_EQ(made.rows.size(), 1u) << c.label;
        EXPECT_EQ(std::u16string(made.rows[0].sample.View()), c.sample) << c.label;
        EXPECT_EQ(made.notes.size(), c.noted ? 1u : 0u) << c.label;
    }
}
