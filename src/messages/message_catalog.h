#pragma once
// The one driver-wide source of message text by id and language: a
// per-language resource module when one is found, else the driver's own
// string table.
#include "foundation/wstring.h"
#include "messages/message_ids.h"
#include "platform/module.h"

#include <atomic>
#include <memory>
#include <span>

namespace fielddef {

namespace platform {
class Lock;
}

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
    [[nodiscard]] bool initialised() const noexcept { return initialised_; }

    // Never fails: a message that cannot be found is the empty text. An empty
    // language gives the built-in text.
    [[nodiscard]] WString getMessage(MessageId id, const WString& language);
    [[nodiscard]] WString getMessage(std::int32_t id, const WString& language);

private:
    std::unique_ptr<platform::Lock> lock_;
    platform::ModuleHandle builtInModule_ = nullptr;
    std::atomic<bool> initialised_ = false;
    WString baseNameOverride_;
};

// A new NUL-terminated copy (driver allocator) of string-table entry `id` of
// the module, or null; the caller frees it with platform::freeBlock.
[[nodiscard]] char16_t* loadStringFromModule(platform::ModuleHandle module, std::int32_t id) noexcept;

// Replaces the first "%k" of the text by the k-th argument, from the last
// argument down to the first.
void fillPlaceholders(WString& text, std::span<const WString> arguments);
void fillPlaceholder1(WString& text, const WString& argument);

} // namespace fielddef
