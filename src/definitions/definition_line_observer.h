#pragma once
// What the reader tells a watcher about each line it reads. The driver
// itself ignores this; a checking tool prints it, so both judge a file by
// the very same rules.
#include "definitions/definition_line.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fielddef {

struct LineReport {
    std::size_t number;           // 1-based, counting line feeds
    const LineVerdict& verdict;
    std::uint64_t discardedBytes; // bytes past the kept 1023 of an over-long line, in 64 bits like a file's size
    bool cutAtNul;                // the text stopped at a NUL byte inside the line
    std::string_view bytes;       // the kept bytes as text mode gave them, NULs and all; valid during the call
};

class DefinitionLineObserver {
public:
    virtual void lineRead(const LineReport& report) = 0;

protected:
    ~DefinitionLineObserver() = default;
};

// For callers that only want the fields.
class IgnoreLines final : public DefinitionLineObserver {
public:
    void lineRead(const LineReport&) override {}
};

} // namespace fielddef
