#pragma once
// The tool's dialog as the driver opens it: pmddt32.dll loaded once,
// OpenForm called with a caption and a result buffer of the driver's size,
// the dialog driven meanwhile, and a scratch directory for each test.
#include "platform/text.h"
#include "support/gui/dialog_robot.h"
#include "support/test_data.h"
#include "window_memory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fielddef::testing {

inline constexpr const char* title = "Database Definition Tool";
// A title in the ANSI code page that names none of the tool's languages:
// the user interface's language then speaks.
inline constexpr const char* titleOfNoLanguage = "D\xE9" "finitions";

class ToolDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string path = programPath(FIELDDEF_DEFINITION_TOOL_DIR "/pmddt32.dll");
        const std::wstring module(path.begin(), path.end());
        HMODULE tool = LoadLibraryW(module.c_str());
        openForm_ = tool ? reinterpret_cast<OpenFormFunction>(reinterpret_cast<void*>(GetProcAddress(tool, "OpenForm")))
                         : nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(openForm_, nullptr) << "pmddt32.dll or its OpenForm not found";
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // A test run in several languages is named "Name/0": a '/' the file dialog would take apart.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        scratch_ = std::filesystem::path(temp) / ("definition_tool_" + name);
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_);
        forgetWindow();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(scratch_);
        forgetWindow();
    }

    // Every test starts from the dialog as drawn, and leaves no size behind.
    static void forgetWindow() { RegDeleteTreeW(HKEY_CURRENT_USER, tool::windowMemoryKey); }

    std::wstring scratch(const std::wstring& name) const { return (scratch_ / name).wstring(); }

    // OpenForm under `drive`; the text it left in the result buffer.
    std::string run(const std::function<void(DialogRobot&)>& drive, const char* caption = title)
    {
        std::vector<unsigned char> buffer(resultBytes + 16, guardByte);
        std::fill_n(buffer.begin(), resultBytes, 0); // as the driver hands it over
        int answer = -1;
        const std::u16string wideCaption = platform::fromAnsi(caption, std::strlen(caption));
        driveDialog(std::wstring(wideCaption.begin(), wideCaption.end()), [&] { answer = openForm_(caption, reinterpret_cast<char*>(buffer.data())); }, drive);
        for (std::size_t i = resultBytes; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], guardByte) << "written past the 260 bytes at " << i;
        const auto* text = reinterpret_cast<const char*>(buffer.data());
        const std::size_t length = strnlen(text, resultBytes);
        EXPECT_LT(length, resultBytes) << "no NUL within the buffer";
        EXPECT_EQ(answer, length > 0 ? 1 : 0);
        return std::string(text, length);
    }

private:
    using OpenFormFunction = int(WINAPI*)(const char*, char*);
    static constexpr std::size_t resultBytes = 260;
    static constexpr unsigned char guardByte = 0xBD;

    static inline OpenFormFunction openForm_ = nullptr;
    std::filesystem::path scratch_;
};

} // namespace fielddef::testing
