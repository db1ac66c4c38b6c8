// Finding, loading and caching the resource module of a language code.
#include "foundation/split_path.h"
#include "messages/message_catalog.h"
#include "messages/resource_load_report.h"
#include "platform/text.h"

#include <new>
#include <optional>

namespace fielddef {
namespace {

// The platform's path limit, terminator included.
constexpr int maxPath = 260;
constexpr int shortCodeLength = 2;

// A code naming a directory would reach a module outside the driver's own.
bool namesADirectory(const WString& code)
{
    const int length = code.Length();
    return code.FindChar(u'\\') != length || code.FindChar(u'/') != length || code.FindChar(u':') != length;
}

// P\B_res_c.dll for the driver at P\B.E; empty when the code would lead out
// of P or the path would exceed the platform's limit.
WString candidatePath(const PathParts& driver, const WString& baseName, const WString& code)
{
    if (namesADirectory(code))
        return WString();
    WString path = driver.drive + driver.directory;
    path.Append(baseName).Append(u"_res_").Append(code).Append(u".dll");
    return path.Length() < maxPath ? path : WString();
}

} // namespace

WString MessageCatalog::normalisedCode(const WString& language)
{
    WString code(language);
    if (!code.IsEmpty())
        platform::lowerInPlace(code.MutableChars());
    code.Trim();
    return code;
}

const ResourceModule* MessageCatalog::findModule(const WString& language)
{
    const WString code = normalisedCode(language);
    if (code.IsEmpty())
        return nullptr;
    platform::LockGuard guard(lock_);
    return initialised_ ? cachedModule(code) : nullptr;
}

const ResourceModule* MessageCatalog::cachedModule(const WString& code)
{
    // The lock is held across the load as well: each code is loaded once,
    // whichever thread asks first, and the others wait for its outcome.
    const auto cached = modules_.find(code);
    if (cached != modules_.end())
        return cached->second.get();
    if (const std::optional<const ResourceModule*> missed = misses_.find(code))
        return *missed;
    if (ResourceModulePtr own = loadModule(code))
        return modules_.emplace(code, std::move(own)).first->second.get();
    // Every code that falls back shares the one module of its first two
    // characters, however many codes a host makes up.
    const ResourceModule* servedBy =
        code.Length() > shortCodeLength ? cachedModule(code.Left(shortCodeLength)) : nullptr;
    // A longer code names no file, so nothing was looked for; remembered,
    // it would keep a text of any length.
    if (code.Length() < maxPath)
        misses_.remember(code, servedBy);
    return servedBy;
}

ResourceModulePtr MessageCatalog::loadModule(const WString& code)
{
    const WString driverPath(platform::moduleFileName(builtInModule_).c_str());
    if (driverPath.IsEmpty())
        return nullptr;
    const PathParts driver = SplitPathParts(driverPath);
    const WString& baseName = baseNameOverride_.IsEmpty() ? driver.baseName : baseNameOverride_;

    ResourceModulePtr module = makeResourceModule(candidatePath(driver, baseName, code));
    if (!module)
        throw std::bad_alloc(); // a module there may be: nothing to cache yet
    if (module->load())
        return module;
    module.reset(); // unloads a module that failed its version check

    reportFailedResourceLoad(driver.baseName + driver.extension, code);
    return nullptr;
}

} // namespace fielddef
