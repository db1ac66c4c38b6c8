// Import Options reading the file again, driven through a tool whose reads
// are counted and can be held: typing reads once the typing pauses, not at
// every key; OK right after typing takes what was typed; and a read the
// user stops leaves the dialog showing its last result with the choices it
// was read with.
#include "import_options_resource_ids.h"
#include "import_options_view.h"
#include "reads_under_way.h"
#include "resource_ids.h"
#include "support/gui/definition_tool_steps.h"
#include "support/gui/dialog_robot.h"
#include "tool_dialog_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace fielddef::testing;

namespace {

// Row N (the header is row 1) numbered N and labelled "row N", up to row 301.
std::wstring numberedRows(const std::wstring& path)
{
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    file << "Row,Label\r\n";
    for (int row = 2; row <= 301; ++row)
        file << row << ",row " << row << "\r\n";
    return path;
}

// The keys go to the row box one after another, as a user types them.
void typeRow(const DialogRobot& options, const std::wstring& row)
{
    const HWND box = options.control(IDC_IMPORT_ROW);
    PostMessageW(options.window(), WM_NEXTDLGCTL, WPARAM(box), TRUE);
    ASSERT_TRUE(waitUntil([&] { return options.focus() == box; }));
    options.type(row);
}

// The samples of row 234 of numberedRows.
const std::vector<std::wstring> row234Samples{L"234", L"row 234"};

struct Ending {
    const char* how;
    void (*takeRows)(const DialogRobot& options);
};

struct Change {
    const char* what;
    void (*make)(const DialogRobot& options);
};

} // namespace

// "234" typed is read once, as row 234, however OK follows it.
TEST_F(ToolDialog, ImportOptionsReadTheTypedRowOnceTypingStops)
{
    const std::wstring csv = numberedRows(scratch(L"rows.csv"));
    const Ending endings[] = {
        {"OK once the preview shows the row",
         [](const DialogRobot& options) {
             EXPECT_TRUE(waitUntil([&] { return column(preview(options), 3) == row234Samples; }));
             pressOkIn(options);
         }},
        // Before the typing has paused: OK reads the row typed first.
        {"OK right after typing", [](const DialogRobot& options) { pressOkIn(options); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.how);
        run([&](DialogRobot& robot) {
            const DialogRobot options = optionsFor(robot, csv);
            const StartedReads reads;
            options.setText(IDC_IMPORT_ROW, L""); // the box is off: nothing to read
            options.press(IDC_IMPORT_SAMPLE_ROW); // and no row in it yet
            typeRow(options, L"234");
            ASSERT_TRUE(waitUntil([&] { return options.text(IDC_IMPORT_ROW) == L"234"; }));
            ending.takeRows(options);
            EXPECT_EQ(column(grid(robot), 3), row234Samples);
            EXPECT_EQ(reads.taken(), 1) << "not a read for each key";
            saveAs(robot, scratch(L"rows.ttx"));
        });
    }
}

// The read of a changed choice stopped: the preview, the choices and what OK
// takes are those of the read before it.
TEST_F(ToolDialog, ImportOptionsStoppedReadingKeepTheLastResult)
{
    const std::wstring csv = numberedRows(scratch(L"rows.csv"));
    const Change changes[] = {
        {"the other decimal mark",
         [](const DialogRobot& options) {
             options.press(checked(options, IDC_IMPORT_DECIMAL_COMMA) ? IDC_IMPORT_DECIMAL_POINT
                                                                      : IDC_IMPORT_DECIMAL_COMMA);
         }},
        // A row chosen with none in the box reads nothing; the row then typed does.
        {"a sample row typed",
         [](const DialogRobot& options) {
             options.setText(IDC_IMPORT_ROW, L"");
             options.press(IDC_IMPORT_SAMPLE_ROW);
             options.setText(IDC_IMPORT_ROW, L"3");
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        run([&](DialogRobot& robot) {
            const DialogRobot options = optionsFor(robot, csv);
            const std::vector<ShownField> before = preview(options);
            const bool commaBefore = checked(options, IDC_IMPORT_DECIMAL_COMMA);
            const HeldReads held;
            change.make(options);
            const HWND window = readingWindow(options);
            ASSERT_NE(window, nullptr) << "no window of the read";
            DialogRobot(window).press(IDCANCEL);
            held.release();
            ASSERT_TRUE(waitUntil([&] { return !IsWindow(window) && IsWindowEnabled(options.window()); }));
            EXPECT_EQ(preview(options), before);
            EXPECT_EQ(checked(options, IDC_IMPORT_DECIMAL_COMMA), commaBefore);
            EXPECT_TRUE(checked(options, IDC_IMPORT_FIRST_VALUES));
            EXPECT_EQ(options.text(IDC_IMPORT_ROW), L"2");
            EXPECT_FALSE(options.enabled(IDC_IMPORT_ROW));
            pressOkIn(options);
            EXPECT_EQ(grid(robot), before) << "OK takes what the dialog shows";
            saveAs(robot, scratch(L"rows.ttx"));
        });
    }
}
