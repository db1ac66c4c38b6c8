/*
 * Creates a registry key per process under the current user and, through PrivateLocalMachine, lets
 * it stand in for HKEY_LOCAL_MACHINE. Values are written through setValue, which opens the subkey
 * for each write and closes it again. Destruction closes the handle and deletes the tree.
 */
#include "support/scratch_registry.h"

#include <gtest/gtest.h>

namespace fielddef::testing {

std::wstring ScratchRegistryKey::parent() { return L"Software\\fielddef-tests\\"; }

ScratchRegistryKey::ScratchRegistryKey(const std::wstring& name)
    : name_(name + L"-" + std::to_wstring(GetCurrentProcessId()))
{
    const std::wstring path = parent() + name_;
    RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()); // left over by a crashed run
    const LONG status = RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                        &key_, nullptr);
    EXPECT_EQ(status, ERROR_SUCCESS) << "cannot create the scratch key";
}

ScratchRegistryKey::~ScratchRegistryKey()
{
    if (key_)
        RegCloseKey(key_);
    EXPECT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, (parent() + name_).c_str()), ERROR_SUCCESS);
    // The common parent goes once it is empty; another process may still use it.
    const std::wstring common = parent();
    // RegDeleteKeyW fails on a key that still has subkeys, so the result is ignored. The substr
    // drops the trailing backslash of parent().
    RegDeleteKeyW(HKEY_CURRENT_USER, common.substr(0, common.size() - 1).c_str());
}

void ScratchRegistryKey::setValue(const std::wstring& subkey, const wchar_t* value, DWORD type, const void* data,
                                  DWORD size)
{
    HKEY target = nullptr;
    ASSERT_EQ(RegCreateKeyExW(key_, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &target, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(target, value, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(target);
}

void ScratchRegistryKey::setText(const std::wstring& subkey, const wchar_t* value, const std::wstring& text,
                                 DWORD type)
{
    // The size is in bytes and includes the terminator: "on" gives (2 + 1) * 2 = 6.
    setValue(subkey, value, type, text.c_str(), DWORD(sizeof(wchar_t) * (text.size() + 1)));
}

PrivateLocalMachine::PrivateLocalMachine() : scratch_(L"machine")
{
    // The member scratch_ is built before this body runs, so its handle is ready to be mapped.
    EXPECT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, scratch_.handle()), ERROR_SUCCESS);
}

PrivateLocalMachine::~PrivateLocalMachine()
{
    // Runs before scratch_ is destroyed, so the mapping is undone while the key still exists.
    EXPECT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr), ERROR_SUCCESS);
}

void PrivateLocalMachine::setDebugResourceLoading(const std::wstring& text)
{
    scratch_.setText(debugSwitchKey, debugSwitchValue, text);
}

} // namespace fielddef::testing
