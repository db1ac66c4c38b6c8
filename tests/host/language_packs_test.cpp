// The product's language packs beside the instrumented driver, seen through
// the entry points: every message a host can meet, in every pack's
// language, and a regional code served by its two-letter pack. The packs
// would change what the other host tests expect, so this program runs in a
// directory of its own with its own copy of the driver.
#include "foundation/status.h"
#include "host/host_session.h"
#include "messages/message_ids.h"
#include "resources/builtin_texts.h"
#include "support/language_packs.h"
#include "support/placeholder_text.h"
#include "support/program_directory.h"
#include "support/resource_module_checks.h"
#include "support/test_data.h"

#include <initializer_list>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

std::u16string missingPath() { return testDataPathWide("host/fixtures/missing.ttx"); }
std::u16string noFieldsPath() { return testDataPathWide("host/fixtures/no_fields.ttx"); }

std::u16string textOf(const char16_t* text) { return text ? std::u16string(text) : std::u16string(u"(null)"); }

std::string narrow(const std::u16string& code) { return std::string(code.begin(), code.end()); }

// What a pack holds for `id`, read from its file; the English built-in text
// (the test program's own table) for no pack.
std::u16string packText(const std::u16string& pack, MessageId id)
{
    return stringTableEntry(pack.empty() ? u"" : resourceModulePath(u"fielddef", pack), std::int32_t(id));
}

// One text the host was shown: where, which message, and the argument put
// in for its "%1".
struct Shown {
    const char* where;
    MessageId id;
    std::u16string text;
    std::u16string argument;
};

class LanguagePacks : public ReportDesignTest {
protected:
    // The driver is initialised with a search path that holds no definition
    // tool, so that "Create File..." shows its failure.
    void SetUp() override
    {
        HostTest::SetUp();
        const HostInitInfo info{16, 0, 0, searchPath_.c_str()};
        EXPECT_EQ(driver.call("DbInitialize", &info, nullptr, nullptr), DbStatusOk);
    }

    std::u16string databaseType(const char16_t* language)
    {
        char16_t* name = nullptr;
        if (driver.call("DbFetchDatabaseType", language, &name, nullptr) != DbStatusOk)
            return u"(none)";
        std::u16string text = textOf(name);
        EXPECT_EQ(driver.call("DbFreeString", name), DbStatusOk);
        return text;
    }

    // Every message, each where the host meets it.
    std::vector<Shown> everythingShown(const char16_t* language)
    {
        std::vector<Shown> shown{{"DbFetchDatabaseType", MessageId::DatabaseType, databaseType(language), u""}};
        readDialog(language, shown);
        const HostLogon noFile;
        const HostLogon missingFile(u"Data File", missingPath());
        const HostLogon noFields(u"Data File", noFieldsPath());
        shown.push_back({"logon without a file", MessageId::NoDefinitionFile, logOn(noFile, u"", language).errorText, u""});
        shown.push_back({"logon on a missing file", MessageId::CannotOpenFile, logOn(missingFile, u"", language).errorText,
                         missingPath()});
        shown.push_back({"logon on a file of no field", MessageId::NotADefinitionFile,
                         logOn(noFields, u"", language).errorText, noFieldsPath()});
        readToolFailure(language, shown);
        return shown;
    }

private:
    static const HostProperty* entryAt(const HostCollection* collection, std::uint32_t index)
    {
        return collection && collection->entries && index < collection->count ? collection->entries[index] : nullptr;
    }
    static const HostProperty* entryNamed(const HostCollection* collection, const std::u16string& name)
    {
        for (std::uint32_t i = 0; collection && i < collection->count; ++i)
            if (collection->entries[i]->name && collection->entries[i]->name == name)
                return collection->entries[i];
        return nullptr;
    }
    static std::u16string textValue(const HostProperty* property)
    {
        return property && property->value && property->value->kind == hostSingleValue
                   ? textOf(static_cast<const char16_t*>(property->value->payload))
                   : u"(no text)";
    }

    void readDialog(const char16_t* language, std::vector<Shown>& shown)
    {
        const HostLogon current;
        HostLogonInfo* dialog = nullptr;
        ASSERT_EQ(driver.call("DbFetchLogonUIInfo", nullptr, current.record(), nullptr, language, &dialog, nullptr),
                  DbStatusOk);
        const HostProperty* page = entryAt(dialog->properties, 1);
        const HostProperty* inputs = page ? entryAt(page->subProperties, 1) : nullptr;
        const HostProperty* dataFile = inputs ? entryAt(inputs->subProperties, 0) : nullptr;
        const HostProperty* button = inputs ? entryAt(inputs->subProperties, 1) : nullptr;
        ASSERT_TRUE(dataFile && button) << "the dialog lacks its file field or button";
        const HostProperty* filter = entryNamed(dataFile->subProperties, u"PropInfo_FileBrowseFilter");
        shown.push_back({"dialog caption", MessageId::DatabaseType, textValue(entryAt(dialog->properties, 0)), u""});
        shown.push_back({"page", MessageId::ConnectionPage, textOf(page->name), u""});
        shown.push_back({"page description", MessageId::ConnectionPageText, textOf(page->description), u""});
        shown.push_back({"file field label", MessageId::DefinitionFile, textOf(dataFile->displayName), u""});
        shown.push_back({"browse filter", MessageId::BrowseFilter, textValue(filter), u""});
        shown.push_back({"button label", MessageId::CreateFile, textOf(button->displayName), u""});
        EXPECT_EQ(driver.call("DbFreeLogonInfo", dialog), DbStatusOk);
    }

    void readToolFailure(const char16_t* language, std::vector<Shown>& shown)
    {
        driver.resetUserInterfaceRecord();
        HostCollection* answer = nullptr;
        EXPECT_EQ(driver.call("DbHandleUIPropertyRequest", nullptr, 1, nullptr, nullptr, language, nullptr, &answer,
                              nullptr),
                  DbStatusOk);
        const std::vector<platform::UserInterfaceCall> calls = driver.userInterfaceCalls();
        ASSERT_EQ(calls.size(), 1u) << "one message box for the missing tool";
        shown.push_back({"tool failure caption", MessageId::DefinitionTool, calls[0].caption, u""});
        shown.push_back({"tool failure", MessageId::CannotLoadTool, calls[0].text, u"pmddt32.dll"});
    }

    std::u16string searchPath_ = programDirectory();
};

} // namespace

TEST_F(LanguagePacks, EveryCodeIsAnsweredFromItsPack)
{
    struct Case {
        std::u16string language;
        std::u16string pack; // empty: the English built-in texts
    };
    std::vector<Case> cases;
    for (const char* pack : languagePacks)
        cases.push_back({widen(pack), widen(pack)});
    // Regional codes without a pack of their own, zh, which names no script,
    // and no code at all.
    for (const Case& regional : std::initializer_list<Case>{
             {u"es_mx", u"es"}, {u"nl_be", u"nl"}, {u"pt_pt", u"pt"}, {u"ja_jp", u"ja"}, {u"zh", u""}, {u"", u""}})
        cases.push_back(regional);

    for (const Case& c : cases) {
        for (const Shown& shown : everythingShown(c.language.c_str()))
            EXPECT_EQ(shown.text, withArgument(packText(c.pack, shown.id), shown.argument))
                << "language '" << narrow(c.language) << "', " << shown.where;
    }
}

TEST_F(LanguagePacks, ChineseAndJapaneseArriveWholeAndInTheirScript)
{
    struct Texts {
        const char16_t* databaseType;
        const char16_t* cannotOpen;
    };
    constexpr Texts simplified{u"仅字段定义", u"无法打开字段定义文件 '%1'。"};
    constexpr Texts traditional{u"僅欄位定義", u"無法開啟欄位定義檔案 '%1'。"};
    constexpr Texts english{u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11};
    const struct {
        const char16_t* language;
        Texts texts;
    } cases[] = {
        {u"ja", {u"フィールド定義のみ", u"フィールド定義ファイル '%1' を開けませんでした。"}},
        {u"zh_cn", simplified},
        {u"zh_sg", simplified},
        {u"zh_tw", traditional},
        {u"zh_hk", traditional},
        {u"zh_mo", traditional},
        // No script named: English rather than a guess that may be the wrong one.
        {u"zh", english},
        {u"zh_my", english},
        // Brazil's pack, not Portugal's.
        {u"pt_br", {u"Somente definições de campos", u"Não foi possível abrir o arquivo de definição de campos '%1'."}},
        {u"pt", {u"Apenas definições de campos", u"Não foi possível abrir o ficheiro de definição de campos '%1'."}},
    };
    for (const auto& c : cases) {
        const std::string language = narrow(c.language);
        EXPECT_EQ(databaseType(c.language), c.texts.databaseType) << language;
        EXPECT_EQ(logOn(HostLogon(u"Data File", missingPath()), u"", c.language).errorText,
                  withArgument(c.texts.cannotOpen, missingPath()))
            << language;
    }
}
