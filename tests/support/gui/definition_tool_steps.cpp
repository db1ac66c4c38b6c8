#include "support/gui/definition_tool_steps.h"

#include "resource_ids.h"

#include <gtest/gtest.h>

namespace fielddef::testing {

void addField(const DialogRobot& robot, const TypedField& field)
{
    const int before = robot.rowCount(IDC_FIELDS);
    robot.press(IDC_ADD);
    ASSERT_EQ(robot.rowCount(IDC_FIELDS), before + 1);
    ASSERT_EQ(robot.selectedRow(IDC_FIELDS), before) << "the new row is the one being edited";
    robot.setText(IDC_NAME, field.name);
    robot.choose(IDC_TYPE, field.keyword);
    if (field.keyword == L"string")
        robot.setText(IDC_LENGTH, field.length);
    robot.setText(IDC_SAMPLE, field.sample);
}

void saveAs(const DialogRobot& robot, const std::wstring& path)
{
    robot.setText(IDC_FILE, path);
    robot.press(IDOK);
}

std::vector<TypedField> threeFields()
{
    return {
        {L"Customer", L"string", L"40", L"Vins et alcools Chevalier"},
        {L"Amount", L"currency", L"", L"12.50"},
        {L"OrderDate", L"date", L"", L"2024-01-31"},
    };
}

} // namespace fielddef::testing
