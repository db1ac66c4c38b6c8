#include "messages/message_catalog.h"

namespace fielddef {

MessageCatalog& MessageCatalog::instance()
{
    static MessageCatalog catalog;
    return catalog;
}

MessageCatalog::MessageCatalog() : pseudoLanguage_(u"xx") {}

MessageCatalog::~MessageCatalog() { shutdown(); }

void MessageCatalog::initialise(platform::ModuleHandle module, const WString& baseName)
{
    platform::LockGuard guard(lock_);
    if (initialised_)
        return;
    builtInModule_ = module;
    baseNameOverride_ = baseName;
    initialised_ = true;
    ++initialisations_;
}

void MessageCatalog::shutdown()
{
    ModuleCache unloading; // unloaded after the lock is left
    platform::LockGuard guard(lock_);
    if (!initialised_)
        return;
    misses_.clear(); // before the modules they point to
    reporting_.clear();
    unloading.swap(modules_);
    builtInModule_ = nullptr;
    initialised_ = false;
}

WString MessageCatalog::getMessage(MessageId id, const WString& language)
{
    return getMessage(static_cast<std::int32_t>(id), language);
}

WString MessageCatalog::getMessage(std::int32_t id, const WString& language)
{
    const WString code = normalisedCode(language);
    WString message;
    platform::ModuleHandle builtInModule = nullptr;
    {
        // Held while the text is read from a resource module, so that a
        // shutdown on another thread cannot unload the module under it; a
        // lookup that meets a shutdown gives the empty text.
        platform::LockGuard guard(lock_);
        if (!initialised_)
            return message;
        if (!language.IsEmpty()) {
            const ResourceModule* module = cachedModule(pseudoLanguage_);
            if (!module && !code.IsEmpty())
                module = cachedModule(code);
            if (module && module->loadString(id, message))
                return message;
            // A module loaded on the way, with the lock left: the last
            // DbTerminate may have come meanwhile.
            if (!initialised_)
                return message;
        }
        builtInModule = builtInModule_;
    }
    // The driver's own module stays loaded as long as its code runs: its
    // text needs no lock.
    loadStringInto(builtInModule, id, message);
    return message;
}

} // namespace fielddef
