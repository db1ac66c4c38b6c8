// The rule ids are what CI settings and editors name findings by: each one
// is unique, readable, and documented in the format guide with its severity.
#include "rules.h"
#include "support/file_bytes.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

using fielddef::checker::allRules;
using fielddef::checker::RuleInfo;
using fielddef::checker::severityName;

TEST(Rules, EachIdIsUniqueAndInTheFormatGuideWithItsSeverity)
{
    const std::optional<std::string> guide = fielddef::testing::fileBytes(fielddef::testing::testDataPath("../docs/definition-files.md"));
    ASSERT_TRUE(guide) << "docs/definition-files.md";
    std::set<std::string> ids;
    for (const RuleInfo& rule : allRules()) {
        const std::string id = rule.id;
        EXPECT_TRUE(ids.insert(id).second) << id << " twice";
        EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos) << id;
        const std::string row = "| `" + id + "` | " + severityName(rule.severity) + " | ";
        EXPECT_NE(guide->find(row), std::string::npos) << id << ": no row '" << row << "' in the guide";
    }
}
