#pragma once
// fielddef.dll as a host holds it: loaded by its full path, its entry
// points found by their export names and called stdcall.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

class DriverLibrary {
public:
    using Status = std::int32_t;

    // A full path: a bare name would let the system search for it, the
    // current directory among the places.
    explicit DriverLibrary(const std::wstring& fullPath)
        : module_(fullPath.empty() ? nullptr : LoadLibraryW(fullPath.c_str()))
    {
    }
    ~DriverLibrary()
    {
        if (module_)
            FreeLibrary(module_);
    }
    DriverLibrary(const DriverLibrary&) = delete;
    DriverLibrary& operator=(const DriverLibrary&) = delete;
    explicit operator bool() const { return module_ != nullptr; }

    // The entry point `name`; a driver without it is not one this host can
    // use, so the program ends.
    void* entryPoint(const char* name) const
    {
        void* function = reinterpret_cast<void*>(GetProcAddress(module_, name));
        if (!function) {
            std::fprintf(stderr, "fielddef.dll has no entry point %s\n", name);
            std::exit(2);
        }
        return function;
    }

    // Calls the entry point `name`, typed as the host declares it.
    template <typename... Args>
    Status call(const char* name, Args... args) const
    {
        using Function = Status(__stdcall*)(Args...);
        return reinterpret_cast<Function>(entryPoint(name))(args...);
    }

private:
    HMODULE module_;
};
