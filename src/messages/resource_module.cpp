/*
 * Ties one library handle to a record that unloads it. A new record has only its path; load fills
 * the handle and checks the version, loadString reads through that handle, and the destructor ends
 * in release.
 */
#include "messages/resource_module.h"

#include "messages/message_catalog.h"
#include "platform/memory.h"

#include <new>

namespace fielddef {

ResourceModule::ResourceModule(const WString& path) noexcept : path_(path) {}

ResourceModule::~ResourceModule() { release(); }

bool ResourceModule::load()
{
    // An empty path is how the locator marks a code it refuses, so such a code fails before the
    // loader is asked.
    if (path_.IsEmpty())
        return false;
    module_ = platform::loadModuleQuietly(path_.Chars());
    return module_ && checkVersion();
}

bool ResourceModule::checkVersion() const
{
    // Takes no arguments and is called stdcall on 32-bit Windows, as packs export it.
    void* entryPoint = platform::findEntryPoint(module_, "GetResDllVersion");
    return entryPoint && platform::callUnsignedEntryPoint(entryPoint) == resourceModuleVersion;
}

bool ResourceModule::loadString(std::int32_t id, WString& out) const
{
    out = WString();
    return loadStringInto(module_, id, out);
}

void ResourceModule::release() noexcept
{
    if (module_) {
        platform::unloadModule(module_);
        module_ = nullptr;
    }
    path_ = WString();
}

void ResourceModuleRelease::operator()(ResourceModule* module) const noexcept
{
    // The record was built by placement new in a driver block, so its destructor must run by hand
    // before the block goes back; a plain delete would use the wrong allocator.
    module->~ResourceModule();
    platform::freeBlock(module);
}

ResourceModulePtr makeResourceModule(const WString& path) noexcept
{
    void* block = platform::allocateBlock(sizeof(ResourceModule));
    return ResourceModulePtr(block ? new (block) ResourceModule(path) : nullptr);
}

} // namespace fielddef
