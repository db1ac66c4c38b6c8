// What of a connection string is shown: never its password.
#include "connection_text.h"

#include <gtest/gtest.h>

using namespace fielddef::odbc;

TEST(ConnectionText, AttributesAsTheDriverManagerReadsThem)
{
    using Attributes = std::vector<std::pair<std::u16string, std::u16string>>;
    const struct {
        const char* label;
        std::u16string text;
        Attributes attributes;
    } cases[] = {
        {"empty", u"", {}},
        {"keys in upper case, without the blanks around them", u"Driver=SQLite3; Database =/t.db",
         {{u"DRIVER", u"SQLite3"}, {u"DATABASE", u"/t.db"}}},
        {"a braced value keeps its ; and its doubled }",
         u"DRIVER={PostgreSQL Unicode};PWD={a;b}}c};UID=me",
         {{u"DRIVER", u"PostgreSQL Unicode"}, {u"PWD", u"a;b}c"}, {u"UID", u"me"}}},
        {"a trailing ;", u"DSN=x;", {{u"DSN", u"x"}}},
        {"text without =", u"DSN=x;junk", {{u"DSN", u"x"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(connectionAttributes(c.text), c.attributes) << c.label;
}

TEST(ConnectionText, TheNameShownHoldsNoPassword)
{
    EXPECT_EQ(dataSourceName(u"Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=5432;Database=db;UID=u;PWD=s3cret"),
              u"DRIVER=PostgreSQL Unicode, SERVER=127.0.0.1, DATABASE=db");
    EXPECT_EQ(dataSourceName(u"DSN=Sales;Password=s3cret"), u"DSN=Sales");
}

TEST(ConnectionText, APasswordInADriversMessageIsHidden)
{
    const struct {
        const char* label;
        std::u16string message, connection, shown;
    } cases[] = {
        {"PWD", u"login with s3cret failed, s3cret", u"DSN=x;PWD=s3cret", u"login with *** failed, ***"},
        {"Password, braced", u"bad: a;b", u"DSN=x;Password={a;b}", u"bad: ***"},
        {"no password", u"no such host", u"DSN=x", u"no such host"},
        {"an empty password hides nothing", u"failed", u"DSN=x;PWD=", u"failed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutPasswords(c.message, c.connection), c.shown) << c.label;
}

TEST(ConnectionText, ABoxTakesADataSourcesNameOrAConnectionString)
{
    const struct {
        const char* label;
        std::u16string typed, connection;
    } cases[] = {
        {"a data source's name", u"Sales 2024", u"DSN=Sales 2024"},
        {"a name holding what would end it, braced", u"odd;name{x}", u"DSN={odd;name{x}}}"},
        {"a connection string, as typed", u"Driver=SQLite3;Database=/t.db", u"Driver=SQLite3;Database=/t.db"},
        {"a DSN written out", u"DSN=Sales;UID=me", u"DSN=Sales;UID=me"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(connectionStringFor(c.typed), c.connection) << c.label;
}
