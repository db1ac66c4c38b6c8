#pragma once
// How the driver's entry points are declared: C names, the standard Windows
// calling convention on the 32-bit target (the callee removes its arguments),
// undecorated in the export table through fielddef.def.
#include "foundation/status.h"

#include <cstdint>
#include <exception>
#include <new>

#if defined(_WIN32) && !defined(_WIN64)
#define DB_CALL __stdcall
#else
#define DB_CALL
#endif

#define DB_EXPORT extern "C"

namespace fielddef {

using DbResult = std::int32_t;

// Runs the body of an export: no exception may reach the host, so running
// out of memory becomes DbStatusOutOfMemory and anything else DbStatusFailed.
template <typename Body>
DbResult guardedExport(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return DbStatusOutOfMemory;
    } catch (...) {
        return DbStatusFailed;
    }
}

// Clears every output the host gave a place for, before any argument is
// judged, so that a refused call leaves no stale value behind; true when the
// host gave a place for each.
template <typename... Output>
[[nodiscard]] bool clearOutputs(Output*... outputs) noexcept
{
    ((outputs ? void(*outputs = Output{}) : void()), ...);
    return (... && outputs);
}

} // namespace fielddef
