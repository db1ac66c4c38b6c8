#pragma once
// What Import Options and the grid show, as the tests of Import Options read
// and drive them.
#include "import_options_resource_ids.h"
#include "resource_ids.h"
#include "support/gui/definition_tool_steps.h"
#include "support/gui/dialog_robot.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace fielddef::testing {

// A field as the grid and the preview show it: name, type, length (strings only), sample.
using ShownField = std::vector<std::wstring>;

inline std::vector<ShownField> shownFields(const DialogRobot& dialog, int list, const int (&columns)[4])
{
    std::vector<ShownField> fields;
    for (int row = 0; row < dialog.rowCount(list); ++row) {
        ShownField cells;
        for (const int column : columns)
            cells.push_back(dialog.cell(list, row, column));
        fields.push_back(cells);
    }
    return fields;
}

inline std::vector<ShownField> preview(const DialogRobot& options)
{
    return shownFields(options, IDC_IMPORT_FIELDS,
                       {IMPORT_COLUMN_NAME, IMPORT_COLUMN_TYPE, IMPORT_COLUMN_LENGTH, IMPORT_COLUMN_SAMPLE});
}

inline std::vector<ShownField> grid(const DialogRobot& robot)
{
    return shownFields(robot, IDC_FIELDS, {COLUMN_NAME, COLUMN_TYPE, COLUMN_LENGTH, COLUMN_SAMPLE});
}

inline std::vector<std::wstring> column(const std::vector<ShownField>& fields, int cell)
{
    std::vector<std::wstring> cells;
    for (const ShownField& field : fields)
        cells.push_back(field.at(std::size_t(cell)));
    return cells;
}

inline bool checked(const DialogRobot& options, int button)
{
    return IsDlgButtonChecked(options.window(), button) == BST_CHECKED;
}

// Import pressed and `path` chosen: the options dialog that shows the guess.
inline DialogRobot optionsFor(const DialogRobot& robot, const std::wstring& path)
{
    robot.press(IDC_IMPORT);
    chooseInFileDialog(robot.waitForOwnedWindow(), path);
    return importOptions(robot);
}

// A choice made, and the preview read again once it shows something else.
inline std::vector<ShownField> previewAfter(const DialogRobot& options, const std::function<void()>& choose)
{
    const std::vector<ShownField> before = preview(options);
    choose();
    (void)waitUntil([&] { return preview(options) != before; });
    return preview(options);
}

} // namespace fielddef::testing
