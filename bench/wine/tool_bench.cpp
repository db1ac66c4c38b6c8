// Where a designer waits in the definition tool: Open of a large file and
// one keystroke in a cell of it. The dialog of the real pmddt32.dll, called
// as the driver calls OpenForm, is driven by the tests' robot on a private
// X display (scripts/bench.sh starts one), the sizes taken in turn, each
// figure the median of its samples. Nothing here is a test: no time is
// asserted.
#include "resource_ids.h"
#include "support/definition_file.h"
#include "support/gui/dialog_robot.h"
#include "support/test_data.h"

#include <windows.h>
#include <commctrl.h>
#include <dlgs.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr int samples = 7;
constexpr int keystrokesPerSample = 9;
constexpr int sizes[] = {1000, 10000};
constexpr const char* title = "Database Definition Tool";

using OpenFormFunction = int(WINAPI*)(const char*, char*);

double secondsNow()
{
    LARGE_INTEGER now{};
    LARGE_INTEGER frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Sample {
    bool complete = false;
    double openSeconds = 0;
    double keystrokeSeconds = 0; // the median of the sample's keystrokes
};

// From the file dialog's OK to the grid painted with the file's rows.
double openFile(const DialogRobot& robot, const std::wstring& path, int rows)
{
    robot.press(IDC_OPEN);
    HWND files = robot.waitForOwnedWindow();
    if (!files)
        return -1;
    HWND name = GetDlgItem(files, cmb13) ? GetDlgItem(files, cmb13) : GetDlgItem(files, edt1);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    const double start = secondsNow();
    PostMessageW(files, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(files, IDOK)));
    // The list answers once the dialog's thread is done with Open.
    HWND grid = robot.control(IDC_FIELDS);
    while (robot.rowCount(IDC_FIELDS) != rows)
        if (secondsNow() - start > 600)
            return -1;
    UpdateWindow(grid);
    return secondsNow() - start;
}

// A character typed at the end of a name in the middle of the file: each
// sent as the edit control receives it, and the grid painted after it.
double keystroke(const DialogRobot& robot, int rows)
{
    robot.selectRow(IDC_FIELDS, rows / 2);
    robot.keyIn(IDC_FIELDS, VK_F2);
    HWND editor = robot.control(IDC_CELL_EDIT);
    if (!waitUntil([&] { return IsWindowVisible(editor) != FALSE; }))
        return -1;
    SendMessageW(editor, EM_SETSEL, WPARAM(-1), LPARAM(-1));
    std::vector<double> each;
    HWND grid = robot.control(IDC_FIELDS);
    for (int i = 0; i < keystrokesPerSample; ++i) {
        const double start = secondsNow();
        SendMessageW(editor, WM_CHAR, WPARAM(L'a' + i), 1);
        UpdateWindow(grid);
        each.push_back(secondsNow() - start);
    }
    const std::wstring name = robot.cell(IDC_FIELDS, rows / 2, COLUMN_NAME);
    if (name.size() < keystrokesPerSample || name.back() != wchar_t(L'a' + keystrokesPerSample - 1))
        return -1; // the keys did not reach the row
    return median(each);
}

Sample measure(OpenFormFunction openForm, const std::wstring& path, int rows)
{
    Sample sample;
    std::vector<char> result(260, 0);
    const std::wstring caption(title, title + std::char_traits<char>::length(title));
    driveDialog(caption, [&] { openForm(title, result.data()); }, [&](DialogRobot& robot) {
        sample.openSeconds = openFile(robot, path, rows);
        if (sample.openSeconds < 0)
            return;
        sample.keystrokeSeconds = keystroke(robot, rows);
        sample.complete = sample.keystrokeSeconds >= 0;
        // The dialog closed without saving: the robot answers No to the question.
        robot.press(IDCANCEL);
    });
    return sample;
}

} // namespace

int main()
{
    const std::string module = programPath(FIELDDEF_DEFINITION_TOOL_DIR "/pmddt32.dll");
    HMODULE tool = LoadLibraryA(module.c_str());
    const auto openForm =
        tool ? reinterpret_cast<OpenFormFunction>(reinterpret_cast<void*>(GetProcAddress(tool, "OpenForm"))) : nullptr;
    if (!openForm) {
        std::fprintf(stderr, "pmddt32.dll or its OpenForm could not be loaded from %s (error %lu)\n", module.c_str(),
                     GetLastError());
        return 1;
    }
    std::vector<std::wstring> paths;
    for (const int rows : sizes)
        paths.push_back(bench::definitionFile(rows).wstring());

    std::vector<double> opens[std::size(sizes)];
    std::vector<double> keys[std::size(sizes)];
    for (int round = 0; round < samples; ++round)
        for (std::size_t size = 0; size < std::size(sizes); ++size) {
            const Sample sample = measure(openForm, paths[size], sizes[size]);
            if (!sample.complete) {
                std::fprintf(stderr, "the dialog did not open the file of %d fields and take a keystroke\n", sizes[size]);
                return 1;
            }
            opens[size].push_back(sample.openSeconds);
            keys[size].push_back(sample.keystrokeSeconds);
        }

    std::printf("pmddt32.dll under Wine on Xvfb, driven by the dialog robot, medians of %d samples\n\n", samples);
    const char* goals[std::size(sizes)][2] = {{"goal < 300 ms", ""}, {"goal < 2,000 ms", "goal < 5 ms"}};
    for (std::size_t size = 0; size < std::size(sizes); ++size) {
        std::printf("  Open of a file of %6d fields        %9.1f ms   %s\n", sizes[size], 1000 * median(opens[size]),
                    goals[size][0]);
        std::printf("  one keystroke in a name, %6d rows  %9.3f ms   %s\n", sizes[size], 1000 * median(keys[size]),
                    goals[size][1]);
    }
    std::printf("\nRatios\n");
    std::printf("  keystroke, 10,000 / 1,000 rows                %8.3f   target ~1 (not growing with the rows)\n",
                median(keys[1]) / median(keys[0]));
    std::printf("  Open, per row, 10,000 / 1,000 rows            %8.3f\n",
                median(opens[1]) / 10 / median(opens[0]));
    return 0;
}
