#pragma once
// LogonOptions: what the host may pass along with a logon. The driver reads
// no more of it than its size covers and acts on none of it.
#include "properties/boundary_record.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace fielddef {

struct LogonOptions {
    std::uint32_t size = sizeof(LogonOptions);
    std::uint16_t optionWord = 0;
};

static_assert(std::is_standard_layout_v<LogonOptions>);
static_assert(sizeof(LogonOptions) == 8);
static_assert(offsetof(LogonOptions, optionWord) == 4);

} // namespace fielddef
