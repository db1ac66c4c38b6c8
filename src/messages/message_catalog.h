#pragma once
// The one driver-wide source of message text by id and language: a
// per-language resource module when one is found, else the driver's own
// string table.
#include "foundation/wstring.h"
#include "messages/language_misses.h"
#include "messages/language_order.h"
#include "messages/message_ids.h"
#include "messages/resource_module.h"
#include "platform/lock.h"
#include "platform/module.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>

namespace fielddef {

class MessageCatalog {
public:
    // The driver's one catalog (constructed statically, before the driver lock).
    static MessageCatalog& instance();

    MessageCatalog();
    ~MessageCatalog();
    MessageCatalog(const MessageCatalog&) = delete;
    MessageCatalog& operator=(const MessageCatalog&) = delete;

    void initialise(platform::ModuleHandle module, const WString& baseName);
    void shutdown();

    // A message that cannot be found is the empty text; an empty language
    // gives the built-in text. Before initialise and after shutdown every
    // message is the empty text, also for a lookup that meets a shutdown on
    // another thread. Running out of memory on the way throws
    // std::bad_alloc: a text lost to it must not pass for a missing one, nor
    // a module lost to it for a language without one.
    [[nodiscard]] WString getMessage(MessageId id, const WString& language);
    [[nodiscard]] WString getMessage(std::int32_t id, const WString& language);

    // The resource module for a language code, loaded on first use; null
    // when there is none. Codes differing only in case and surrounding
    // blanks share one entry. A code served by the module of its first two
    // characters gets that very module. A code that failed is not tried
    // again while it is among the rememberedMisses most recently used
    // (LanguageMisses). The module stays loaded until shutdown, so the
    // pointer must not outlive it. Throws std::bad_alloc, caching nothing,
    // when the module's record cannot be made.
    [[nodiscard]] const ResourceModule* findModule(const WString& language);

private:
    // The code as the cache keys it: lower case, no surrounding blanks.
    [[nodiscard]] static WString normalisedCode(const WString& language);
    // Where the modules of one initialisation are looked for.
    struct ModuleSearch {
        platform::ModuleHandle builtInModule = nullptr;
        WString baseNameOverride;
    };
    using ModuleCache = std::map<WString, ResourceModulePtr, LanguageOrder>;

    // The entry for a normalised, non-empty code, loading its module on
    // first use; null once shut down. Called with lock_ held, which it
    // leaves while a module is loaded or freed and while a failed load is
    // reported.
    [[nodiscard]] const ResourceModule* cachedModule(const WString& code);
    // The search for the module of one normalised code, its own file only;
    // called without lock_.
    [[nodiscard]] static ResourceModulePtr loadModule(const WString& code, const ModuleSearch& search);
    // The report of a code whose own module did not load; called without lock_.
    static void reportFailedLoad(const WString& code, const ModuleSearch& search);

    // Made with the catalog and kept until it is destroyed: a lookup that
    // meets the last DbTerminate on another thread still finds a lock, and
    // behind it either a catalog that serves or one that is shut down.
    // Everything below is read and changed only while it is held, and a
    // module is used only while it is held. It is never held while a module
    // is loaded or freed: the system's loader lock is taken there, and a
    // host thread holding that one (inside some module's DllMain) that calls
    // the driver would wait for this one forever.
    platform::Lock lock_;
    platform::ModuleHandle builtInModule_ = nullptr;
    bool initialised_ = false;
    // Counts the initialisations: a module loaded for an earlier one is not
    // kept by a later one.
    std::uint64_t initialisations_ = 0;
    // Every code whose own module was found, with it: as many as there
    // are files to find.
    ModuleCache modules_;
    // Codes without a module of their own, with what serves them (a module
    // of modules_, or none); a bounded number.
    LanguageMisses misses_;
    // Codes whose failed load a thread is reporting now: another thread
    // that fails on one of them meanwhile does not report it again.
    std::set<WString, LanguageOrder> reporting_;
    WString baseNameOverride_;
    // A module for this pseudo-language overrides every language, so that a
    // localiser can check a pseudo-translation in any host.
    const WString pseudoLanguage_;
};

// A new NUL-terminated copy (driver allocator) of string-table entry `id` of
// the module, or null; the caller frees it with platform::freeBlock.
[[nodiscard]] char16_t* loadStringFromModule(platform::ModuleHandle module, std::int32_t id) noexcept;
// The same entry into `out` (left alone when the module has none); false
// when there is none. Throws std::bad_alloc when the copy cannot be made.
bool loadStringInto(platform::ModuleHandle module, std::int32_t id, WString& out);

// Replaces the first "%k" of the text by the k-th argument, from the last
// argument down to the first.
void fillPlaceholders(WString& text, std::span<const WString> arguments);
void fillPlaceholder1(WString& text, const WString& argument);

} // namespace fielddef
