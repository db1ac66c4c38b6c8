#pragma once
// The tool's dialog tests that run once in each of two languages: English
// under the driver's English title, and French under a title of no
// language, which leaves the choice to the French user interface of the
// run `definition_tool_dialog_tests.french_interface`. The texts a test
// checks come from the tool's table of the language, as Windows reads it
// from pmddt32.dll, so the same test holds in both.
#include "support/tool_text_tables.h"
#include "tool_dialog_fixture.h"

#include <windows.h>

#include <functional>
#include <string>

namespace fielddef::testing {

struct DialogLanguage {
    const char* name;
    const char* caption; // what OpenForm is given
    LANGID language;     // the table the dialog then speaks
};

class ToolDialogInLanguage : public ToolDialog, public ::testing::WithParamInterface<DialogLanguage> {
protected:
    void SetUp() override;

    // OpenForm under the language's caption, the dialog checked to speak it
    // before `drive` runs.
    std::string run(const std::function<void(DialogRobot&)>& drive);

    // The string `id` of the language's table, its "%1" replaced by `insert`.
    [[nodiscard]] std::wstring text(UINT id, const std::wstring& insert = L"") const;
    // A file name for a screenshot `subject` of this language's run.
    [[nodiscard]] std::string screenshotSubject(const std::string& subject) const;

private:
    ToolTextTable texts_;
};

} // namespace fielddef::testing
