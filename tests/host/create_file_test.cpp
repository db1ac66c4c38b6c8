// End to end: "Create File..." through DbHandleUIPropertyRequest starts the
// real definition tool; a designer makes a file of three fields in it, and
// the logon on the path it gave back sees those fields and samples.
#include "foundation/status.h"
#include "host/host_records.h"
#include "host/host_session.h"
#include "support/gui/definition_tool_steps.h"
#include "support/gui/dialog_robot.h"
#include "support/test_data.h"

#include <windows.h>

#include <filesystem>
#include <string>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr std::int32_t typeString = 11;
constexpr std::int32_t typeCurrency = 7;
constexpr std::int32_t typeDate = 9;

// The driver searches the built tool's own directory only.
class CreateFileButton : public ReportDesignTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        allowModuleToStay(u"pmddt32.dll"); // the driver never unloads the tool
        const std::string directory = programPath(FIELDDEF_DEFINITION_TOOL_DIR);
        searchPath_ = std::u16string(directory.begin(), directory.end());
        const HostInitInfo info{16, 0, 0, searchPath_.c_str()};
        EXPECT_EQ(driver.call("DbInitialize", &info, nullptr, nullptr), DbStatusOk);

        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        directory_ = std::filesystem::path(temp) / "fielddef_create_file";
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(directory_);
        ReportDesignTest::TearDown();
    }

    std::filesystem::path directory_;

private:
    std::u16string searchPath_;
};

std::u16string updatedPath(const HostCollection* answer)
{
    if (!answer || answer->count != 1 || !answer->entries[0]->subProperties ||
        answer->entries[0]->subProperties->count != 2)
        return u"(no update)";
    const HostProperty* value = answer->entries[0]->subProperties->entries[1];
    return static_cast<const char16_t*>(value->value->payload);
}

} // namespace

TEST_F(CreateFileButton, TheLogonReadsTheFileTheToolMade)
{
    const std::wstring target = (directory_ / L"orders.ttx").wstring();
    HostCollection* answer = nullptr;
    std::uint32_t status = 0x55555555;
    driveDialog(
        L"Database Definition Tool",
        [&] {
            status = driver.call("DbHandleUIPropertyRequest", nullptr, 1, nullptr, nullptr, u"en", nullptr, &answer,
                                 nullptr);
        },
        [&](DialogRobot& robot) {
            for (const TypedField& field : threeFields())
                addField(robot, field);
            saveAs(robot, target);
        });
    ASSERT_EQ(status, DbStatusOk);
    ASSERT_NE(answer, nullptr) << "the tool gave back no path";
    const std::u16string path = updatedPath(answer);
    EXPECT_EQ(path, std::u16string(target.begin(), target.end()));
    EXPECT_EQ(driver.call("DbFreePropertyCollection", answer), DbStatusOk);
    EXPECT_TRUE(driver.userInterfaceCalls().empty()) << "the driver had nothing to say";

    const HostLogon logon(u"Field Definition File", path);
    const LogonResult result = logOn(logon, u"");
    ASSERT_EQ(result.status, DbStatusOk) << std::string(result.errorText.begin(), result.errorText.end());
    EXPECT_EQ(tableNames(result.session), std::vector<std::u16string>{u"orders"});
    EXPECT_EQ(tableFields(result.session), (std::vector<Field>{{u"Customer", typeString, 82},
                                                               {u"Amount", typeCurrency, 0},
                                                               {u"OrderDate", typeDate, 0}}));
    void* rowset = executeQuery(result.session);
    EXPECT_EQ(readRecord(rowset, 1), DbStatusOk);
    EXPECT_EQ(readColumn(rowset, {16, 1, 1, nullptr}), u"Vins et alcools Chevalier");
    EXPECT_EQ(readColumn(rowset, {16, 1, 2, nullptr}), u"12.50");
    EXPECT_EQ(readColumn(rowset, {16, 1, 3, nullptr}), u"2024-01-31");
    closeRowset(rowset);
    logOff(result.session);
}

TEST_F(CreateFileButton, CancelInTheToolGivesNoAnswer)
{
    HostCollection* answer = reinterpret_cast<HostCollection*>(0x1);
    std::uint32_t status = 0x55555555;
    driveDialog(
        L"Database Definition Tool",
        [&] {
            status = driver.call("DbHandleUIPropertyRequest", nullptr, 1, nullptr, nullptr, u"en", nullptr, &answer,
                                 nullptr);
        },
        [&](DialogRobot& robot) { robot.press(IDCANCEL); });
    EXPECT_EQ(status, DbStatusOk);
    EXPECT_EQ(answer, reinterpret_cast<HostCollection*>(0x1)) << "the answer is left untouched";
}

TEST_F(CreateFileButton, AGermanHostGetsTheToolInGerman)
{
    std::uint32_t status = 0x55555555;
    driveDialog(
        L"Datenbank-Definitionswerkzeug", // the German pack's title for the tool
        [&] {
            HostCollection* answer = nullptr;
            status = driver.call("DbHandleUIPropertyRequest", nullptr, 1, nullptr, nullptr, u"de", nullptr, &answer,
                                 nullptr);
        },
        [&](DialogRobot& robot) {
            EXPECT_EQ(robot.text(IDCANCEL), L"Abbrechen");
            robot.press(IDCANCEL);
        });
    EXPECT_EQ(status, DbStatusOk);
}
