// The rule ids are what CI settings and editors name findings by: each one
// is unique, readable, and documented in the format guide with its severity.
#include "rules.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using fielddef::checker::allRules;
using fielddef::checker::RuleInfo;
using fielddef::checker::severityName;

TEST(Rules, EachIdIsUniqueAndInTheFormatGuideWithItsSeverity)
{
    std::ifstream file(fielddef::testing::testDataPath("../docs/definition-files.md"), std::ios::binary);
    ASSERT_TRUE(file) << "docs/definition-files.md";
    std::ostringstream guide;
    guide << file.rdbuf();
    std::set<std::string> ids;
    for (const RuleInfo& rule : allRules()) {
        const std::string id = rule.id;
        EXPECT_TRUE(ids.insert(id).second) << id << " twice";
        EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos) << id;
        const std::string row = "| `" + id + "` | " + severityName(rule.severity) + " | ";
        EXPECT_NE(guide.str().find(row), std::string::npos) << id << ": no row '" << row << "' in the guide";
    }
}
