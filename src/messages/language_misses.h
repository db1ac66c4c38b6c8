#pragma once
// The language codes that have no resource module of their own, each with
// the module that serves it instead (that of its first two characters) or
// none. Only the rememberedMisses most recently asked for are kept: a host
// that asks for ever new codes would otherwise fill memory until the last
// DbTerminate. A code forgotten is looked for again when it is next asked
// for; the codes a host keeps using stay.
#include "foundation/wstring.h"
#include "messages/language_order.h"
#include "messages/resource_module.h"

#include <cstddef>
#include <list>
#include <map>
#include <optional>

namespace fielddef {

inline constexpr std::size_t rememberedMisses = 64;

class LanguageMisses {
public:
    // What is remembered for the code: the module that serves it, or null
    // for none; nothing when the code is not remembered. Counts as a use.
    [[nodiscard]] std::optional<const ResourceModule*> find(const WString& code);
    // Remembers a code that is not remembered yet, forgetting the least
    // recently used one past the bound. Throws std::bad_alloc, remembering
    // nothing, when memory runs out.
    void remember(const WString& code, const ResourceModule* servedBy);
    void clear() noexcept;

private:
    struct Miss {
        WString code;
        const ResourceModule* servedBy;
    };
    std::list<Miss> byUse_; // the most recently used first
    std::map<WString, std::list<Miss>::iterator, LanguageOrder> byCode_;
};

} // namespace fielddef
