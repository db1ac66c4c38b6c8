// Stand-in for module loading: the driver "module" is this program, whose
// string table is programStrings; no other module can be loaded.
#include "platform/module.h"

#include "platform/call_failures.h"
#include "platform/program_strings.h"

#include <map>
#include <vector>

namespace fielddef::platform {
namespace {

// There is no library entry point here: the program itself is the driver.
char programModule;
ModuleHandle ownModule = &programModule;

// Blocks in the resource compiler's layout: 16 entries of length + units.
const std::map<std::uint16_t, std::vector<std::uint16_t>>& stringBlocks()
{
    static const auto blocks = [] {
        std::map<std::uint16_t, std::vector<std::uint16_t>> made;
        for (const ProgramString& entry : programStrings()) {
            const std::uint16_t blockId = std::uint16_t(entry.id / 16 + 1);
            made.try_emplace(blockId);
        }
        for (auto& [blockId, block] : made) {
            for (std::uint16_t slot = 0; slot < 16; ++slot) {
                const std::uint16_t id = std::uint16_t((blockId - 1) * 16 + slot);
                const char16_t* text = u"";
                for (const ProgramString& entry : programStrings())
                    if (entry.id == id)
                        text = entry.text;
                const std::u16string_view view(text);
                block.push_back(std::uint16_t(view.size()));
                block.insert(block.end(), view.begin(), view.end());
            }
        }
        return made;
    }();
    return blocks;
}

} // namespace

void setDriverModule(ModuleHandle module) noexcept { ownModule = module; }
ModuleHandle driverModule() noexcept { return ownModule; }

std::u16string moduleFileName(ModuleHandle module)
{
    return module && module == ownModule ? u"/fielddef/fielddef.dll" : u"";
}

std::span<const std::uint16_t> findStringBlock(ModuleHandle module, std::uint16_t blockId) noexcept
{
    if (callPlannedToFail(FallibleCall::StringResource))
        return failedStringBlock();
    if (!module || module != ownModule)
        return {};
    const auto& blocks = stringBlocks();
    const auto found = blocks.find(blockId);
    if (found == blocks.end())
        return {};
    return found->second;
}

// No Windows places exist here: only the driver's stand-in file name.
SystemLibraryPlaces systemLibraryPlaces() { return {u"", u"", moduleFileName(ownModule), u"", u"", u""}; }

ModuleHandle loadModuleQuietly(const char16_t*) noexcept
{
    (void)callPlannedToFail(FallibleCall::ModuleLoad); // counted, though every load fails here
    return nullptr;
}
ModuleHandle referenceLoadedModule(const char16_t*) noexcept { return nullptr; }
void unloadModule(ModuleHandle) noexcept {}
void* findEntryPoint(ModuleHandle, const char*) noexcept { return nullptr; }
std::uint32_t callUnsignedEntryPoint(void* entryPoint) noexcept
{
    return reinterpret_cast<std::uint32_t (*)()>(entryPoint)();
}

void callOpenForm(void* entryPoint, const char* title, char* result)
{
    reinterpret_cast<int (*)(const char*, char*)>(entryPoint)(title, result);
}

} // namespace fielddef::platform
