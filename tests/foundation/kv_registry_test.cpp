// Registry values read through KVRegistry from Wine's real registry, in a
// scratch key of this test process.
#include "foundation/kv_registry.h"
#include "support/wstring_text.h"
#include "platform/memory.h"
#include "support/scratch_registry.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <aclapi.h>

#include <cstdint>
#include <string>

using fielddef::KVRegistry;
using fielddef::WString;
using fielddef::testing::ScratchRegistryKey;

using fielddef::testing::textOf;

namespace {

// Differs from every REG_ type used here, including REG_NONE, which is 0, so a type that was never
// written can be recognised.
constexpr std::uint32_t untouchedType = 0x55555555;

// Copies unit by unit, which loses nothing because wchar_t is 16 bits wide on Windows, like
// char16_t.
std::u16string u16(const std::wstring& s) { return std::u16string(s.begin(), s.end()); }
WString wide(const std::wstring& s) { return WString(u16(s).c_str()); }

// Fills a scratch key with one value for each case. Every test gets a new fixture object, so
// values changed by one test do not reach the next.
class Registry : public ::testing::Test {
protected:
    Registry()
    {
        // The REG_EXPAND_SZ values refer to this variable, so it has to exist while they are read.
        // Its five characters count in the lengths below.
        SetEnvironmentVariableW(L"FIELDDEF_KV_TEST", L"value");
        const DWORD maxNumber = 0xFFFFFFFF;
        const DWORD zero = 0;
        const std::uint16_t shortNumber = 7;
        scratch.setText(L"", L"text", L"C:\\Reports");
        scratch.setText(L"", L"empty", L"");
        // Six bytes are just the three characters, so the value is stored without its NUL.
        scratch.setValue(L"", L"unterminated", REG_SZ, L"abc", 6);
        scratch.setValue(L"", L"filling the buffer", REG_SZ, fullBuffer.c_str(), 1024);
        scratch.setText(L"", L"long", longText);
        scratch.setValue(L"", L"number max", REG_DWORD, &maxNumber, sizeof maxNumber);
        scratch.setValue(L"", L"number zero", REG_DWORD, &zero, sizeof zero);
        scratch.setValue(L"", L"number short", REG_DWORD, &shortNumber, sizeof shortNumber);
        scratch.setText(L"", L"expand", L"<%FIELDDEF_KV_TEST%>", REG_EXPAND_SZ);
        // The variable expands to 5 characters, so this value gives 5 + 254 = 259, or 260 with its
        // NUL. The next gives 5 + 255 = 260, and its NUL is the one character too many.
        scratch.setText(L"", L"expand to 259", L"%FIELDDEF_KV_TEST%" + std::wstring(254, L'x'), REG_EXPAND_SZ);
        scratch.setText(L"", L"expand to 260", L"%FIELDDEF_KV_TEST%" + std::wstring(255, L'x'), REG_EXPAND_SZ);
        // 600 characters take 1200 bytes even without a NUL, more than the 1024 of the first read.
        scratch.setText(L"", L"expand long", std::wstring(600, L'x'), REG_EXPAND_SZ);
        // The literal adds a NUL of its own: a, NUL, b, NUL, NUL are five characters, or 10 bytes,
        // with the double NUL that ends a multi-string.
        scratch.setValue(L"", L"multi", REG_MULTI_SZ, L"a\0b\0", 10);
        scratch.setValue(L"", L"binary", REG_BINARY, "\x01\x02", 2);
    }

    // A null value removes the variable from the process again.
    ~Registry() override { SetEnvironmentVariableW(L"FIELDDEF_KV_TEST", nullptr); }

    KVRegistry registry() const
    {
        return KVRegistry(wide(scratch.name()), wide(ScratchRegistryKey::parent()), HKEY_CURRENT_USER);
    }

    ScratchRegistryKey scratch{L"kv"};
    // Members are initialised before the constructor's body runs, although they are declared below
    // it, so both strings are ready when it stores them.
    const std::wstring fullBuffer = std::wstring(512, L'f'); // 1024 bytes, no NUL
    const std::wstring longText = std::wstring(3000, L'l');
};

} // namespace

TEST_F(Registry, ValuesByType)
{
    const struct {
        const char16_t* name;
        std::u16string value;
        std::uint32_t type;
    } cases[] = {
        {u"text", u"C:\\Reports", REG_SZ},
        {u"empty", u"", REG_SZ},
        {u"unterminated", u"abc", REG_SZ},                       // read up to the bytes stored, no further
        {u"filling the buffer", u16(fullBuffer), REG_SZ},        // no room left for a NUL
        {u"long", u16(longText), REG_SZ},                        // more than 1024 bytes: a second read
        {u"number max", u"4294967295", REG_DWORD},               // unsigned, never -1
        {u"number zero", u"0", REG_DWORD},
        {u"number short", u"", REG_DWORD},                       // 2 bytes are no 32-bit number
        {u"expand", u"<value>", REG_EXPAND_SZ},
        {u"expand to 259", u"value" + std::u16string(254, u'x'), REG_EXPAND_SZ},
        {u"expand to 260", u"", REG_EXPAND_SZ},                  // does not fit: not cut
        {u"expand long", u"", REG_EXPAND_SZ},                    // the second read takes only REG_SZ
        {u"multi", u"", REG_MULTI_SZ},
        {u"binary", u"", REG_BINARY},
        {u"missing", u"", REG_NONE},
    };
    const KVRegistry values = registry();
    for (const auto& c : cases) {
        // The 16-bit name is narrowed for the failure message, which loses nothing because the
        // names are plain ASCII.
        const std::string row(c.name, c.name + std::char_traits<char16_t>::length(c.name));
        EXPECT_EQ(textOf(values.GetValue(c.name)), c.value) << row;
        // Reset for every row, so a type left over from the row before cannot pass. The missing
        // value must therefore write REG_NONE, not leave the type alone.
        std::uint32_t type = untouchedType;
        EXPECT_EQ(textOf(values.QueryValue(c.name, scratch.handle(), type)), c.value) << row;
        EXPECT_EQ(type, c.type) << row;
    }
}

TEST_F(Registry, KeyPathIsParentFollowedByName)
{
    // No separator is added between the two.
    const std::wstring parent = ScratchRegistryKey::parent();
    // The whole path goes into the parent and the name is empty, which must lead to the same key.
    const KVRegistry split(u"", wide(parent + scratch.name()), HKEY_CURRENT_USER);
    EXPECT_EQ(textOf(split.GetValue(u"text")), u"C:\\Reports");
    // Cutting the final backslash off the parent runs its last part and the name together, and no
    // key has that path.
    const KVRegistry withoutSeparator(wide(scratch.name()), wide(parent.substr(0, parent.size() - 1)),
                                      HKEY_CURRENT_USER);
    EXPECT_TRUE(withoutSeparator.GetValue(u"text").IsEmpty());
}

TEST_F(Registry, MissingKeyIsEmptyForEveryValue)
{
    const KVRegistry missing(u"no such key", wide(ScratchRegistryKey::parent() + scratch.name() + L"\\"),
                             HKEY_CURRENT_USER);
    EXPECT_TRUE(missing.GetValue(u"text").IsEmpty());
    EXPECT_TRUE(missing.GetValue(u"").IsEmpty());
}

TEST_F(Registry, UnreadableKeyIsEmptyForEveryValue)
{
    scratch.setText(L"locked", L"text", L"secret");
    HKEY locked = nullptr;
    // Access is checked when a key is opened, not on each use. This handle is therefore opened
    // with WRITE_DAC before the list is emptied and kept, so that it can undo the change below.
    ASSERT_EQ(RegOpenKeyExW(scratch.handle(), L"locked", 0, WRITE_DAC, &locked), ERROR_SUCCESS);
    ACL empty;
    // A list without entries is only its header, so the size of the ACL structure is enough.
    InitializeAcl(&empty, sizeof empty, ACL_REVISION);
    // An empty access list grants nothing to anyone; the owner may still change it back.
    ASSERT_EQ(SetSecurityInfo(locked, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, &empty, nullptr),
              ERROR_SUCCESS);

    const KVRegistry unreadable(u"locked", wide(ScratchRegistryKey::parent() + scratch.name() + L"\\"),
                                HKEY_CURRENT_USER);
    EXPECT_TRUE(unreadable.GetValue(u"text").IsEmpty());
    EXPECT_TRUE(unreadable.GetValue(u"other").IsEmpty());

    // A null list is the opposite of an empty one: it grants everyone full access, so the key can
    // be opened and removed again.
    EXPECT_EQ(SetSecurityInfo(locked, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(locked);
}

TEST_F(Registry, SecondReadWithoutMemoryIsEmptyAndLeavesTheType)
{
    const KVRegistry values = registry();
    std::uint32_t type = untouchedType;
    // Switched on only after `values` has been built, so that the query alone runs under it. The
    // 3000 characters of "long" exceed the first read and need a block for the second.
    fielddef::platform::failAllocationsAfter(0);
    EXPECT_TRUE(values.QueryValue(u"long", scratch.handle(), type).IsEmpty());
    fielddef::platform::clearAllocationFailure();
    // The type is written only once a read has succeeded, so a failed second read must leave the
    // caller's variable as it was.
    EXPECT_EQ(type, untouchedType);
    // The first read needs no driver memory.
    fielddef::platform::failAllocationsAfter(0);
    EXPECT_EQ(textOf(values.QueryValue(u"text", scratch.handle(), type)), u"C:\\Reports");
    fielddef::platform::clearAllocationFailure();
    EXPECT_EQ(type, std::uint32_t(REG_SZ));
}
