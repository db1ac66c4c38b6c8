#include "tool_dialog_languages.h"

#include "resource_ids.h"

namespace fielddef::testing {
namespace {

const DialogLanguage english{"English", title, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)};
const DialogLanguage french{"French", titleOfNoLanguage, MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)};

} // namespace

void ToolDialogInLanguage::SetUp()
{
    ToolDialog::SetUp();
    texts_ = ToolTextTables(FIELDDEF_DEFINITION_TOOL_DIR).table(GetParam().language);
    if (HasFatalFailure() || PRIMARYLANGID(GetParam().language) == LANG_ENGLISH)
        return;
    ASSERT_EQ(PRIMARYLANGID(GetUserDefaultUILanguage()), PRIMARYLANGID(GetParam().language))
        << "run with a " << GetParam().name << " user interface language";
}

std::string ToolDialogInLanguage::run(const std::function<void(DialogRobot&)>& drive)
{
    return ToolDialog::run(
        [&](DialogRobot& robot) {
            ASSERT_EQ(robot.text(IDCANCEL), text(IDS_CONTROL_BASE + IDCANCEL)) << "the dialog speaks " << GetParam().name;
            drive(robot);
        },
        GetParam().caption);
}

std::wstring ToolDialogInLanguage::text(UINT id, const std::wstring& insert) const
{
    const auto entry = texts_.find(id);
    if (entry == texts_.end()) {
        ADD_FAILURE() << "no text " << id << " in the " << GetParam().name << " table";
        return {};
    }
    std::wstring text = entry->second;
    if (const std::size_t at = text.find(L"%1"); at != std::wstring::npos)
        text.replace(at, 2, insert);
    return text;
}

std::string ToolDialogInLanguage::screenshotSubject(const std::string& subject) const
{
    return GetParam().language == english.language ? subject : subject + "-" + GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(English, ToolDialogInLanguage, ::testing::Values(english));
// Left out of the main run, like every test named FrenchInterface.
INSTANTIATE_TEST_SUITE_P(FrenchInterface, ToolDialogInLanguage, ::testing::Values(french));

} // namespace fielddef::testing
