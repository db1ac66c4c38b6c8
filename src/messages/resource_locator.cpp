// Finding, loading and caching the resource module of a language code.
#include "foundation/split_path.h"
#include "messages/message_catalog.h"
#include "messages/resource_load_report.h"
#include "platform/text.h"

#include <new>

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

bool MessageCatalog::LanguageOrder::operator()(const WString& a, const WString& b) const noexcept
{
    return platform::collateNoCase(a.Chars(), b.Chars()) < 0;
}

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
    return cachedModule(code);
}

const ResourceModule* MessageCatalog::cachedModule(const WString& code)
{
    // Two threads may load the same code at once; the first to publish its
    // module keeps it and reports what failed, and the other frees its copy
    // (the system counts the loads of one file, so nothing is unloaded that
    // the first still uses).
    while (initialised_) {
        const auto cached = modules_.find(code);
        if (cached != modules_.end())
            return cached->second.get();
        const std::uint64_t initialisation = initialisations_;
        const ModuleSearch search{builtInModule_, baseNameOverride_};
        ModuleSearchResult result;
        {
            const platform::LockReleased unlocked(lock_);
            loadModule(code, search, result);
        }
        if (initialised_ && initialisations_ == initialisation && !modules_.contains(code)) {
            try {
                const ResourceModule* published = modules_.emplace(code, std::move(result.module)).first->second.get();
                if (result.failures == 0)
                    return published;
            } catch (const std::bad_alloc&) {
                // The entry could not be made, and the module is still ours.
                const platform::LockReleased unlocked(lock_);
                result.module.reset();
                throw;
            }
            // The report waits for its message box to be closed: never
            // with the lock held. The entry is looked up again after it.
            const platform::LockReleased unlocked(lock_);
            result.report();
            continue;
        }
        // Another thread published this code first, or the catalog was shut
        // down (and perhaps initialised again) meanwhile: look again.
        const platform::LockReleased unlocked(lock_);
        result.module.reset();
    }
    return nullptr;
}

void MessageCatalog::loadModule(const WString& code, const ModuleSearch& search, ModuleSearchResult& result)
{
    const WString driverPath(platform::moduleFileName(search.builtInModule).c_str());
    if (driverPath.IsEmpty())
        return;
    const PathParts driver = SplitPathParts(driverPath);
    const WString& baseName = search.baseNameOverride.IsEmpty() ? driver.baseName : search.baseNameOverride;

    ResourceModulePtr module = makeResourceModule(candidatePath(driver, baseName, code));
    if (!module)
        throw std::bad_alloc(); // a module there may be: nothing to cache yet
    if (module->load()) {
        result.module = std::move(module);
        return;
    }
    module.reset(); // unloads a module that failed its version check

    result.driverFileName = driver.baseName + driver.extension;
    result.failedCodes[result.failures++] = code;
    if (code.Length() > shortCodeLength)
        loadModule(code.Left(shortCodeLength), search, result);
}

void MessageCatalog::ModuleSearchResult::report() const
{
    for (int i = 0; i < failures; ++i)
        reportFailedResourceLoad(driverFileName, failedCodes[i]);
}

} // namespace fielddef
