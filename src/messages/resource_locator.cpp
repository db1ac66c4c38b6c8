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
    return cachedModule(code);
}

const ResourceModule* MessageCatalog::cachedModule(const WString& code)
{
    // Two threads may load the same code at once; the first to publish its
    // outcome keeps it, and the other frees its copy (the system counts the
    // loads of one file, so nothing is unloaded that the first still uses).
    while (initialised_) {
        const auto cached = modules_.find(code);
        if (cached != modules_.end())
            return cached->second.get();
        if (const std::optional<const ResourceModule*> missed = misses_.find(code))
            return *missed;
        const std::uint64_t initialisation = initialisations_;
        const ModuleSearch search{builtInModule_, baseNameOverride_};
        ResourceModulePtr own;
        {
            const platform::LockReleased unlocked(lock_);
            own = loadModule(code, search);
        }
        const bool current = initialised_ && initialisations_ == initialisation;
        if (own && current && !modules_.contains(code)) {
            try {
                return modules_.emplace(code, std::move(own)).first->second.get();
            } catch (const std::bad_alloc&) {
                // The entry could not be made, and the module is still ours.
                const platform::LockReleased unlocked(lock_);
                own.reset();
                throw;
            }
        }
        if (own || !current) {
            // Another thread published this code first, or the catalog was
            // shut down (and perhaps initialised again) meanwhile: look again.
            const platform::LockReleased unlocked(lock_);
            own.reset();
            continue;
        }
        if (const std::optional<const ResourceModule*> missed = misses_.find(code))
            return *missed; // another thread's outcome, reported by it
        // The report waits for its message box to be closed: never with
        // the lock held.
        const bool reports = reporting_.insert(code).second;
        if (reports) {
            const platform::LockReleased unlocked(lock_);
            reportFailedLoad(code, search);
        }
        // Every code that falls back shares the one module of its first two
        // characters, however many codes a host makes up.
        const ResourceModule* servedBy = nullptr;
        try {
            servedBy = code.Length() > shortCodeLength ? cachedModule(code.Left(shortCodeLength)) : nullptr;
        } catch (const std::bad_alloc&) {
            if (reports)
                reporting_.erase(code);
            throw;
        }
        if (reports)
            reporting_.erase(code);
        if (!initialised_ || initialisations_ != initialisation)
            continue;
        if (const std::optional<const ResourceModule*> missed = misses_.find(code))
            return *missed;
        // A longer code names no file, so nothing was looked for; remembered,
        // it would keep a text of any length.
        if (code.Length() < maxPath)
            misses_.remember(code, servedBy);
        return servedBy;
    }
    return nullptr;
}

ResourceModulePtr MessageCatalog::loadModule(const WString& code, const ModuleSearch& search)
{
    const WString driverPath(platform::moduleFileName(search.builtInModule).c_str());
    if (driverPath.IsEmpty())
        return nullptr;
    const PathParts driver = SplitPathParts(driverPath);
    const WString& baseName = search.baseNameOverride.IsEmpty() ? driver.baseName : search.baseNameOverride;

    ResourceModulePtr module = makeResourceModule(candidatePath(driver, baseName, code));
    if (!module)
        throw std::bad_alloc(); // a module there may be: nothing to cache yet
    if (module->load())
        return module;
    return nullptr; // with the record goes a module that failed its version check
}

void MessageCatalog::reportFailedLoad(const WString& code, const ModuleSearch& search)
{
    const WString driverPath(platform::moduleFileName(search.builtInModule).c_str());
    if (driverPath.IsEmpty())
        return; // nothing was looked for
    const PathParts driver = SplitPathParts(driverPath);
    reportFailedResourceLoad(driver.baseName + driver.extension, code);
}

} // namespace fielddef
