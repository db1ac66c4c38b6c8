/*
 * Walks the PE headers of a module in memory to its export, import and delay-import directories
 * and copies the names it finds there. A directory of size zero is skipped and leaves its part of
 * the result empty. The headers are read in their 32-bit layout, so the module must be a 32-bit
 * image.
 */
#include "support/module_tables.h"

#include <windows.h>

namespace fielddef::testing {

ModuleTables readModuleTables(const void* module)
{
    // A loaded image lies at its section addresses, so every address in
    // its tables is an offset from the module's base.
    const auto* base = static_cast<const unsigned char*>(module);
    const auto at = [base](DWORD offset) { return base + offset; };
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS32*>(at(DWORD(dos->e_lfanew)));
    const IMAGE_DATA_DIRECTORY* directories = headers->OptionalHeader.DataDirectory;
    ModuleTables tables;

    if (const IMAGE_DATA_DIRECTORY& entry = directories[IMAGE_DIRECTORY_ENTRY_EXPORT]; entry.Size != 0) {
        const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(at(entry.VirtualAddress));
        const auto* names = reinterpret_cast<const DWORD*>(at(exports->AddressOfNames));
        // Taken apart from the names, because a function exported by ordinal alone has no entry in
        // the name table.
        tables.exportedFunctions = exports->NumberOfFunctions;
        for (DWORD i = 0; i < exports->NumberOfNames; ++i)
            tables.exportedNames.emplace_back(reinterpret_cast<const char*>(at(names[i])));
    }
    if (const IMAGE_DATA_DIRECTORY& entry = directories[IMAGE_DIRECTORY_ENTRY_IMPORT]; entry.Size != 0) {
        // The import table carries no count: a descriptor whose name offset is zero ends it. The
        // delay-load table below ends the same way, and its names follow these in the same list.
        for (const auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(at(entry.VirtualAddress));
             import->Name != 0; ++import)
            tables.importedModules.emplace_back(reinterpret_cast<const char*>(at(import->Name)));
    }
    if (const IMAGE_DATA_DIRECTORY& entry = directories[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT]; entry.Size != 0) {
        for (const auto* import = reinterpret_cast<const IMAGE_DELAYLOAD_DESCRIPTOR*>(at(entry.VirtualAddress));
             import->DllNameRVA != 0; ++import)
            tables.importedModules.emplace_back(reinterpret_cast<const char*>(at(import->DllNameRVA)));
    }
    return tables;
}

} // namespace fielddef::testing
