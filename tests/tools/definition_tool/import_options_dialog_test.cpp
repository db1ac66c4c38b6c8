// Import's options dialog on a real display: after the CSV file is chosen
// it shows the guess, each choice changed reads the file again, OK takes
// the fields it shows into the grid and Cancel takes nothing.
#include "import_options_resource_ids.h"
#include "import_options_view.h"
#include "resource_ids.h"
#include "support/gui/definition_tool_steps.h"
#include "support/gui/dialog_robot.h"
#include "support/test_data.h"
#include "tool_dialog_fixture.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace fielddef::testing;

namespace {

std::wstring wideOf(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// The fields of a definition file of ASCII text that Import wrote, as shown.
std::vector<ShownField> fieldsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<ShownField> fields;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        ShownField cells;
        std::istringstream columns(line);
        for (std::string cell; std::getline(columns, cell, '\t');)
            cells.push_back(wideOf(cell));
        if (cells.size() > 1 && cells[1] != L"string") // no length
            cells.insert(cells.begin() + 2, L"");
        cells.resize(4); // no sample: an empty one
        fields.push_back(cells);
    }
    return fields;
}

// Beside the tool's own picture: definition-tool-import-options<suffix>.png.
std::wstring screenshot(const std::string& suffix = "")
{
    std::string picture = programPath(FIELDDEF_SCREENSHOT);
    picture.replace(picture.size() - 4, 4, "-import-options" + suffix + ".png");
    return wideOf(picture);
}

const std::string localFixtures = "tools/import/fixtures/local/";

class ImportOptions : public ToolDialog {
protected:
    // A fixture of tests/tools/import/fixtures/local copied into the scratch directory.
    std::wstring localFixture(const std::string& name)
    {
        const std::wstring copy = scratch(wideOf(name));
        std::filesystem::copy_file(testDataPath(localFixtures + name), copy);
        return copy;
    }

    std::wstring csvOf(const std::string& name, const std::string& text)
    {
        const std::wstring path = scratch(wideOf(name));
        std::ofstream(std::filesystem::path(path), std::ios::binary) << text;
        return path;
    }
};

class FrenchInterfaceImportOptions : public ImportOptions {};

} // namespace

// LibreOffice's German CSV: ';', UTF-8, decimal commas, day-first dates.
TEST_F(ImportOptions, ShowTheGuessAndOkTakesItsFields)
{
    const std::wstring csv = localFixture("orders-de.csv");
    const std::vector<ShownField> expected = fieldsOf(testDataPath(localFixtures + "orders-de.ttx"));
    run([&](DialogRobot& robot) {
        const DialogRobot options = optionsFor(robot, csv);
        EXPECT_EQ(options.title(), L"Import Options");
        EXPECT_EQ(options.chosen(IDC_IMPORT_DELIMITER), L"Semicolon (;)");
        EXPECT_FALSE(options.enabled(IDC_IMPORT_OTHER_DELIMITER));
        EXPECT_EQ(options.chosen(IDC_IMPORT_ENCODING), L"UTF-8");
        for (const int button : {IDC_IMPORT_DECIMAL_COMMA, IDC_IMPORT_DAY_FIRST, IDC_IMPORT_FIRST_VALUES})
            EXPECT_TRUE(checked(options, button)) << "button " << button;
        EXPECT_FALSE(options.enabled(IDC_IMPORT_ROW)) << "each column's first value";
        EXPECT_EQ(options.text(IDC_IMPORT_ROW_RANGE), L"(rows 2 to 4)");
        EXPECT_EQ(options.heading(IDC_IMPORT_FIELDS, IMPORT_COLUMN_SAMPLE), L"Sample");
        EXPECT_EQ(preview(options), expected) << "the fields fielddef-import writes";
        const std::wstring notes = options.text(IDC_IMPORT_NOTES);
        EXPECT_NE(notes.find(L"note: Kundennr: string (leading zeros in row 2)\r\nnote: Menge: number (decimal "
                             L"commas; sample written as 1234.5)\r\n"),
                  std::wstring::npos)
            << notes;
        EXPECT_NE(notes.find(L"note: Betrag: currency (decimal commas, thousands separators, \u20AC sign; sample "
                             L"written as 1234.50)"),
                  std::wstring::npos)
            << notes;
        EXPECT_TRUE(saveScreenshot(options.window(), screenshot()));
        pressOkIn(options);
        EXPECT_EQ(grid(robot), expected);
        EXPECT_NE(robot.text(IDC_ROW_VERDICT).find(L"note: Betrag: currency"), std::wstring::npos)
            << "under the grid as before";
        saveAs(robot, scratch(L"orders-de.ttx"));
    });
}

// `1,234` and `01/02/2024` read either way: the ';' suggests a decimal
// comma and the day first, and each choice wins over that. A choice not
// made follows the guess of the others: with decimal points the file no
// longer suggests the day first.
TEST_F(ImportOptions, TheDecimalMarkAndTheDateOrderChangeThePreviewAndTheRowsTaken)
{
    const std::wstring csv = csvOf("open.csv", "Menge;Datum\r\n1,234;01/02/2024\r\n");
    const struct Step {
        const char* label;
        int button; // 0: the guess
        std::vector<ShownField> fields;
        int dateOrderShown;
    } steps[] = {
        {"the guess", 0, {{L"Menge", L"number", L"", L"1.234"}, {L"Datum", L"date", L"", L"2024-02-01"}},
         IDC_IMPORT_DAY_FIRST},
        {"decimal point", IDC_IMPORT_DECIMAL_POINT,
         {{L"Menge", L"long", L"", L"1234"}, {L"Datum", L"date", L"", L"2024-01-02"}}, IDC_IMPORT_MONTH_FIRST},
        {"day first", IDC_IMPORT_DAY_FIRST, {{L"Menge", L"long", L"", L"1234"}, {L"Datum", L"date", L"", L"2024-02-01"}},
         IDC_IMPORT_DAY_FIRST},
        {"decimal comma", IDC_IMPORT_DECIMAL_COMMA,
         {{L"Menge", L"number", L"", L"1.234"}, {L"Datum", L"date", L"", L"2024-02-01"}}, IDC_IMPORT_DAY_FIRST},
        {"month first", IDC_IMPORT_MONTH_FIRST,
         {{L"Menge", L"number", L"", L"1.234"}, {L"Datum", L"date", L"", L"2024-01-02"}}, IDC_IMPORT_MONTH_FIRST},
    };
    run([&](DialogRobot& robot) {
        const DialogRobot options = optionsFor(robot, csv);
        for (const Step& step : steps) {
            SCOPED_TRACE(step.label);
            const std::vector<ShownField> shown =
                step.button ? previewAfter(options, [&] { options.press(step.button); }) : preview(options);
            EXPECT_EQ(shown, step.fields);
            EXPECT_TRUE(checked(options, step.dateOrderShown));
        }
        EXPECT_NE(options.text(IDC_IMPORT_NOTES).find(L"note: Datum: date (month-first dates, as chosen;"),
                  std::wstring::npos)
            << options.text(IDC_IMPORT_NOTES);
        pressOkIn(options);
        EXPECT_EQ(grid(robot), std::end(steps)[-1].fields);
        saveAs(robot, scratch(L"open.ttx"));
    });
}

// The usual delimiters, any other character, and the encoding.
TEST_F(ImportOptions, TheDelimiterAndTheEncodingChangeThePreview)
{
    const std::wstring csv = csvOf("marks.csv", "A|B#C\r\n1|x#2\r\n");
    const std::wstring german = localFixture("orders-de.csv");
    run([&](DialogRobot& robot) {
        const DialogRobot options = optionsFor(robot, csv);
        EXPECT_EQ(options.chosen(IDC_IMPORT_DELIMITER), L"Comma (,)") << "when no usual one splits the header";
        EXPECT_EQ(preview(options), (std::vector<ShownField>{{L"A|B#C", L"string", L"5", L"1|x#2"}}));
        EXPECT_EQ(previewAfter(options, [&] { options.choose(IDC_IMPORT_DELIMITER, L"Pipe (|)"); }),
                  (std::vector<ShownField>{{L"A", L"long", L"", L"1"}, {L"B#C", L"string", L"3", L"x#2"}}));
        options.choose(IDC_IMPORT_DELIMITER, L"Other");
        EXPECT_TRUE(options.enabled(IDC_IMPORT_OTHER_DELIMITER));
        EXPECT_EQ(previewAfter(options, [&] { options.setText(IDC_IMPORT_OTHER_DELIMITER, L"#"); }),
                  (std::vector<ShownField>{{L"A|B", L"string", L"3", L"1|x"}, {L"C", L"long", L"", L"2"}}));
        pressOkIn(options);
        EXPECT_EQ(column(grid(robot), 0), (std::vector<std::wstring>{L"A|B", L"C"}));
        saveAs(robot, scratch(L"marks.ttx"));
    });
    run([&](DialogRobot& robot) {
        const DialogRobot options = optionsFor(robot, german);
        const std::vector<ShownField> asAnsi =
            previewAfter(options, [&] { options.choose(IDC_IMPORT_ENCODING, L"ANSI (this computer's code page)"); });
        ASSERT_EQ(asAnsi.size(), 10u);
        EXPECT_EQ(asAnsi[3], (ShownField{L"Betrag", L"string", L"12", L"1.234,50 \u00E2\u201A\u00AC"}))
            << "UTF-8's euro sign as three characters of code page 1252";
        EXPECT_EQ(options.text(IDC_IMPORT_NOTES).find(L"Betrag"), std::wstring::npos) << options.text(IDC_IMPORT_NOTES);
        options.press(IDCANCEL);
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(options.window()); }));
        EXPECT_EQ(robot.rowCount(IDC_FIELDS), 0);
        robot.press(IDCANCEL);
    });
}

TEST_F(ImportOptions, CancelLeavesTheGridAsItWas)
{
    const std::wstring csv = localFixture("orders-de.csv");
    const std::wstring target = scratch(L"typed.ttx");
    run([&](DialogRobot& robot) {
        for (const TypedField& field : threeFields())
            addField(robot, field);
        robot.setText(IDC_FILE, target);
        const std::vector<ShownField> before = grid(robot);
        robot.press(IDC_IMPORT);
        HWND question = robot.waitForOwnedWindow();
        ASSERT_NE(question, nullptr);
        DialogRobot(question).press(IDNO);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(question); }));
        chooseInFileDialog(robot.waitForOwnedWindow(), csv);
        const DialogRobot options = importOptions(robot);
        options.press(IDC_IMPORT_DECIMAL_POINT);
        options.press(IDCANCEL);
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(options.window()); }));
        EXPECT_EQ(grid(robot), before);
        EXPECT_EQ(robot.text(IDC_FILE), target) << "no file offered for the CSV file";
        EXPECT_EQ(robot.text(IDC_ROW_VERDICT).find(L"note:"), std::wstring::npos) << "no import to say anything of";
        robot.press(IDOK);
    });
    EXPECT_EQ(fieldsOf(std::filesystem::path(target).string()),
              (std::vector<ShownField>{{L"Customer", L"string", L"40", L"Vins et alcools Chevalier"},
                                       {L"Amount", L"currency", L"", L"12.50"},
                                       {L"OrderDate", L"date", L"", L"2024-01-31"}}));
}

// The samples of a row as a spreadsheet numbers it, the header row 1, as
// fielddef-import --sample-row takes it and the notes name rows.
TEST_F(ImportOptions, TheSampleRowChosenGivesThatRowsSamples)
{
    const std::wstring csv = localFixture("orders-de.csv");
    const struct {
        const wchar_t* row;
        bool takes;
        std::vector<std::wstring> samples; // when it takes: those of the row
    } cases[] = {
        {L"3", true,
         {L"04567", L"-1.5", L"-12.00", L"-12.00", L"0.08", L"2024-01-02", L"14:05:00", L"false", L"Eilig",
          L"9007199254740993"}},
        {L"5", false, {}}, // the last row is 4
        {L"1", false, {}}, // the header
        {L"4", true,
         {L"10999", L"3.0", L"0.50", L"0.99", L"1.00", L"2024-02-03", L"23:59:59", L"true", L"", L"12"}},
    };
    run([&](DialogRobot& robot) {
        const DialogRobot options = optionsFor(robot, csv);
        options.press(IDC_IMPORT_SAMPLE_ROW);
        EXPECT_TRUE(options.enabled(IDC_IMPORT_ROW));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.row, c.row + wcslen(c.row)));
            if (c.takes) {
                EXPECT_EQ(column(previewAfter(options, [&] { options.setText(IDC_IMPORT_ROW, c.row); }), 3), c.samples);
                EXPECT_TRUE(options.enabled(IDOK));
            } else {
                options.setText(IDC_IMPORT_ROW, c.row);
                EXPECT_FALSE(options.enabled(IDOK)) << "no such data row";
                options.press(IDC_IMPORT_DAY_FIRST); // the file read again meanwhile
                EXPECT_FALSE(options.enabled(IDOK)) << "still no such data row";
            }
        }
        pressOkIn(options);
        EXPECT_EQ(column(grid(robot), 3), std::end(cases)[-1].samples);
        saveAs(robot, scratch(L"orders-de.ttx"));
    });
}

// Under a French user interface the dialog speaks French around the import's English words.
TEST_F(FrenchInterfaceImportOptions, SpeakTheUsersLanguage)
{
    const std::wstring csv = localFixture("orders-de.csv");
    run(
        [&](DialogRobot& robot) {
            const DialogRobot options = optionsFor(robot, csv);
            EXPECT_EQ(options.title(), L"Options d'importation");
            EXPECT_EQ(options.text(IDC_IMPORT_DELIMITER_LABEL), L"&S\u00E9parateur :");
            EXPECT_EQ(options.chosen(IDC_IMPORT_DELIMITER), L"Point-virgule (;)");
            EXPECT_EQ(options.text(IDC_IMPORT_DECIMAL_COMMA), L"&Virgule d\u00E9cimale (1.234,50)");
            EXPECT_EQ(options.text(IDC_IMPORT_ROW_RANGE), L"(lignes 2 \u00E0 4)");
            EXPECT_EQ(options.heading(IDC_IMPORT_FIELDS, IMPORT_COLUMN_SAMPLE), L"Valeur d'exemple");
            EXPECT_EQ(options.text(IDCANCEL), L"Annuler");
            EXPECT_TRUE(saveScreenshot(options.window(), screenshot("-French")));
            EXPECT_NE(options.text(IDC_IMPORT_NOTES).find(L"remarque : Kundennr: string (leading zeros in row 2)"),
                      std::wstring::npos)
                << options.text(IDC_IMPORT_NOTES);
            pressOkIn(options);
            EXPECT_EQ(robot.rowCount(IDC_FIELDS), 10);
            saveAs(robot, scratch(L"orders-de.ttx"));
        },
        "D\xE9" "finitions"); // a title that names no language: the user interface's
    EXPECT_EQ(fieldsOf(std::filesystem::path(scratch(L"orders-de.ttx")).string()),
              fieldsOf(testDataPath(localFixtures + "orders-de.ttx")));
}
