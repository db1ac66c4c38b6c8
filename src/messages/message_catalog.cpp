#include "messages/message_catalog.h"

#include "platform/lock.h"

#include <new>

namespace fielddef {

MessageCatalog& MessageCatalog::instance()
{
    static MessageCatalog catalog;
    return catalog;
}

MessageCatalog::MessageCatalog() = default;

MessageCatalog::~MessageCatalog() { shutdown(); }

void MessageCatalog::initialise(platform::ModuleHandle module, const WString& baseName)
{
    if (initialised_)
        return;
    try {
        lock_ = std::make_unique<platform::Lock>();
    } catch (const std::bad_alloc&) {
        return; // stays uninitialised: every message is empty
    }
    builtInModule_ = module;
    baseNameOverride_ = baseName;
    initialised_ = true;
}

void MessageCatalog::shutdown()
{
    if (!initialised_)
        return;
    {
        platform::LockGuard guard(*lock_);
        modules_.clear(); // unloads every resource module
        builtInModule_ = nullptr;
        initialised_ = false;
    }
    lock_.reset();
}

WString MessageCatalog::getMessage(MessageId id, const WString& language)
{
    return getMessage(static_cast<std::int32_t>(id), language);
}

WString MessageCatalog::getMessage(std::int32_t id, const WString& language)
{
    if (!initialised_)
        return WString();
    const ResourceModule* module = nullptr;
    if (!language.IsEmpty()) {
        // A module for the pseudo-language "xx" overrides every language,
        // so that a localiser can check a pseudo-translation in any host.
        module = findModule(u"xx");
        if (!module)
            module = findModule(language);
    }
    WString message;
    if (module && module->loadString(id, message))
        return message;
    loadStringInto(builtInModule_, id, message);
    return message;
}

} // namespace fielddef
