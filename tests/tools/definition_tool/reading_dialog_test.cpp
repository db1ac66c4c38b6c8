// A long Open or Import, driven through a tool whose window of a read shows
// at once: the dialog waits disabled but painting, the window shows how far
// the read has come, Cancel (or Escape, or a WM_CLOSE) stops it and
// leaves the rows as they were, and a read let run gives the rows of the file.
#include "reads_under_way.h"
#include "resource_ids.h"
#include "support/gui/dialog_robot.h"
#include "support/test_data.h"
#include "tool_dialog_fixture.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace fielddef::testing;

namespace {

std::wstring wideOf(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Many stretches of the reader.
constexpr std::uintmax_t largeCsvBytes = 16 * 1024 * 1024;

void writeLargeCsv(const std::wstring& path)
{
    std::string block;
    for (int i = 0; block.size() < 64 * 1024; ++i)
        block += std::to_string(i) + "," + std::to_string(i % 997) + ".25,2024-03-" + std::to_string(10 + i % 19) + "\r\n";
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    file << "Order,Amount,Shipped\r\n";
    for (std::uintmax_t written = 0; written < largeCsvBytes; written += block.size())
        file << block;
}

struct Stop {
    const char* how;
    void (*stop)(const DialogRobot& dialog, const DialogRobot& reading);
};

} // namespace

TEST_F(ToolDialog, ALongImportShowsItsProgressAndStoppingItLeavesTheRows)
{
    const std::wstring csv = scratch(L"orders.csv");
    writeLargeCsv(csv);
    const Stop stops[] = {
        {"Cancel", [](const DialogRobot&, const DialogRobot& reading) { reading.press(IDCANCEL); }},
        {"Escape", [](const DialogRobot&, const DialogRobot& reading) { reading.key(VK_ESCAPE); }},
        // Before the window of the read shows, the keys still reach the dialog's controls.
        {"Escape in the grid", [](const DialogRobot& dialog, const DialogRobot&) { dialog.keyIn(IDC_FIELDS, VK_ESCAPE); }},
        // As the system or another program closes it (its close box is disabled with it).
        {"WM_CLOSE", [](const DialogRobot& dialog, const DialogRobot&) { PostMessageW(dialog.window(), WM_CLOSE, 0, 0); }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.how);
        const HeldReads held; // until the test has looked at the window of the read
        const std::string result = run([&](DialogRobot& robot) {
            const int rowsBefore = robot.rowCount(IDC_FIELDS);
            robot.press(IDC_IMPORT);
            chooseInFileDialog(robot.waitForOwnedWindow(), csv);
            const HWND window = readingWindow(robot);
            ASSERT_NE(window, nullptr) << "no window of the read";
            const DialogRobot reading(window);
            EXPECT_NE(reading.text(IDC_READING_TEXT).find(csv), std::wstring::npos) << "names the file";
            EXPECT_EQ(reading.text(IDCANCEL), L"Cancel");
            EXPECT_FALSE(IsWindowEnabled(robot.window())) << "the dialog takes no input meanwhile";
            const HWND bar = reading.control(IDC_READING_BAR);
            EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 1000);
            EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 0) << "nothing read yet";
            // Painted again while the read goes on: its thread handles the dialog's messages.
            RedrawWindow(robot.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            EXPECT_TRUE(waitUntil([&] { return !GetUpdateRect(robot.window(), nullptr, FALSE); }));
            EXPECT_TRUE(IsWindow(window));
            if (stop.stop == stops[0].stop) {
                EXPECT_TRUE(saveScreenshot(robot.window(), wideOf(programPath(FIELDDEF_SCREENSHOT))));
            }
            stop.stop(robot, reading);
            held.release(); // the read ends at its first stretch
            ASSERT_TRUE(waitUntil([&] { return !IsWindow(window) && IsWindowEnabled(robot.window()); }));
            EXPECT_EQ(robot.rowCount(IDC_FIELDS), rowsBefore) << "the rows stay after " << stop.how;
            EXPECT_EQ(robot.ownedWindow(), nullptr) << "a stopped read says nothing";
            robot.press(IDCANCEL); // the dialog still works, and closes with nothing to save
        });
        EXPECT_EQ(result, "");
    }
}

TEST_F(ToolDialog, ALongOpenLetRunGivesTheRowsOfTheFile)
{
    const std::wstring path = scratch(L"orders.ttx");
    constexpr int fields = 5000;
    {
        std::ofstream file(std::filesystem::path(path), std::ios::binary);
        file << "; orders\r\n";
        for (int i = 0; i < fields; ++i)
            file << "Field" << i << "\tlong\t\t" << i << "\r\n";
    }
    run([&](DialogRobot& robot) {
        robot.press(IDC_OPEN);
        chooseInFileDialog(robot.waitForOwnedWindow(), path);
        ASSERT_TRUE(waitUntil([&] { return robot.rowCount(IDC_FIELDS) == fields && IsWindowEnabled(robot.window()); }));
        EXPECT_EQ(robot.cell(IDC_FIELDS, 0, COLUMN_NAME), L"Field0");
        EXPECT_EQ(robot.cell(IDC_FIELDS, fields - 1, COLUMN_NAME), L"Field4999");
        EXPECT_EQ(robot.cell(IDC_FIELDS, fields - 1, COLUMN_SAMPLE), L"4999");
        EXPECT_EQ(robot.ownedWindow(), nullptr) << "the window of the read is gone";
        robot.press(IDCANCEL);
    });
}
