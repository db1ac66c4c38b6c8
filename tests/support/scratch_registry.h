#pragma once
// Registry keys of a test's own. Each CTest test is a process of its own and
// several run at once, so every key is named after the process and removed
// with everything below it before and after use. Windows only.
#include <windows.h>

#include <string>

namespace fielddef::testing {

// HKEY_CURRENT_USER\Software\fielddef-tests\<name>-<process id>.
class ScratchRegistryKey {
public:
    explicit ScratchRegistryKey(const std::wstring& name);
    ~ScratchRegistryKey();
    ScratchRegistryKey(const ScratchRegistryKey&) = delete;
    ScratchRegistryKey& operator=(const ScratchRegistryKey&) = delete;

    [[nodiscard]] HKEY handle() const noexcept { return key_; }
    // Below HKEY_CURRENT_USER; parent() ends in a backslash, name() has none.
    [[nodiscard]] static std::wstring parent();
    [[nodiscard]] const std::wstring& name() const noexcept { return name_; }

    // Writes a value into `subkey` (created as needed; empty means the key
    // itself), exactly `size` bytes of `data`.
    void setValue(const std::wstring& subkey, const wchar_t* value, DWORD type, const void* data, DWORD size);
    // A text value with its terminating NUL.
    void setText(const std::wstring& subkey, const wchar_t* value, const std::wstring& text, DWORD type = REG_SZ);

private:
    std::wstring name_;
    HKEY key_ = nullptr;
};

// While it lives, this process's HKEY_LOCAL_MACHINE is a scratch key: tests
// write machine settings without touching what any other process sees.
class PrivateLocalMachine {
public:
    PrivateLocalMachine();
    ~PrivateLocalMachine();
    PrivateLocalMachine(const PrivateLocalMachine&) = delete;
    PrivateLocalMachine& operator=(const PrivateLocalMachine&) = delete;

    [[nodiscard]] ScratchRegistryKey& machine() noexcept { return scratch_; }
    // The driver's switch for reports of failed resource module loads.
    void setDebugResourceLoading(const std::wstring& text);

private:
    ScratchRegistryKey scratch_;
};

inline constexpr wchar_t debugSwitchKey[] = L"Software\\Marvolt\\9.0\\Pemrith\\Database";
inline constexpr wchar_t debugSwitchValue[] = L"DebugResourceLoading";

} // namespace fielddef::testing
