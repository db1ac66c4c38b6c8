#pragma once
// Pressing "Create File..." through DbHandleUIPropertyRequest, with the
// test tree's tool modules (tests/host/tool): the tool writes what the
// variable FIELDDEF_TOOL_RESULT holds and keeps the title it was given.
// Windows only.
#include "foundation/status.h"
#include "host/host_records.h"
#include "platform/user_interface.h"
#include "support/environment.h"
#include "support/host_test.h"

#include <windows.h>

#include <string>
#include <vector>

namespace fielddef::testing {

class DefinitionToolTest : public HostTest {
protected:
    // The driver never unloads a tool module it has loaded.
    DefinitionToolTest() { allowModuleToStay(u"pmddt32.dll"); }
    explicit DefinitionToolTest(const char16_t* driverPath) : HostTest(driverPath)
    {
        allowModuleToStay(u"pmddt32.dll");
    }

    void TearDown() override
    {
        unsetEnvironment("FIELDDEF_TOOL_RESULT");
        HostTest::TearDown();
    }

    void initialize(const std::u16string& searchPath, std::int32_t mode = 0)
    {
        searchPath_ = searchPath;
        const HostInitInfo info{16, 0, mode, searchPath_.c_str()};
        EXPECT_EQ(driver.call("DbInitialize", &info, nullptr, nullptr), DbStatusOk);
    }
    void terminate() { EXPECT_EQ(driver.call("DbTerminate", nullptr, nullptr), DbStatusOk); }

    std::uint32_t request(HostCollection** answer, std::uint32_t code = 1, const char16_t* language = u"en")
    {
        return driver.call("DbHandleUIPropertyRequest", nullptr, code, nullptr, nullptr, language, nullptr, answer,
                           nullptr);
    }

    // Presses the button with a tool that makes the file `newFile`: the
    // answer must come; it is freed.
    void expectAnswer(const char* newFile = "C:\\Reports\\new.ttx")
    {
        setEnvironment("FIELDDEF_TOOL_RESULT", newFile);
        HostCollection* answer = nullptr;
        EXPECT_EQ(request(&answer), DbStatusOk);
        EXPECT_NE(answer, nullptr) << "no answer: no tool was started";
        EXPECT_EQ(driver.call("DbFreePropertyCollection", answer), DbStatusOk);
    }

    // Presses the button where no tool can be loaded: no answer comes (the
    // host's pointer stays as it was), and one box tells the user.
    void expectUnableToLoad()
    {
        driver.resetUserInterfaceRecord();
        HostCollection* const untouched = reinterpret_cast<HostCollection*>(0x1);
        HostCollection* answer = untouched;
        EXPECT_EQ(request(&answer), DbStatusOk);
        EXPECT_EQ(answer, untouched) << "an answer came: a tool ran";
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, u"Unable to load 'pmddt32.dll'.");
    }

    std::vector<platform::UserInterfaceCall> boxes()
    {
        std::vector<platform::UserInterfaceCall> shown;
        for (const auto& call : driver.userInterfaceCalls())
            if (call.kind == platform::UserInterfaceCall::Kind::MessageDialog)
                shown.push_back(call);
        return shown;
    }

    // The title the tool module loaded from `directory` was given.
    static std::string titleGivenTo(const std::u16string& directory)
    {
        auto lastTitle = reinterpret_cast<const char*(WINAPI*)()>(toolEntryPoint(directory, "ToolLastTitle"));
        return lastTitle ? lastTitle() : "(tool not loaded from there)";
    }

    // The entry point `name` of the tool module loaded from `directory`;
    // null when no tool was loaded from there.
    static void* toolEntryPoint(const std::u16string& directory, const char* name)
    {
        HMODULE tool = GetModuleHandleW(reinterpret_cast<const wchar_t*>((directory + u"\\pmddt32.dll").c_str()));
        return tool ? reinterpret_cast<void*>(GetProcAddress(tool, name)) : nullptr;
    }

private:
    std::u16string searchPath_;
};

} // namespace fielddef::testing
