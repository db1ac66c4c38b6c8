#pragma once
// The binary layout of a COM object as the host hands it over: a pointer
// to a table of operations whose second and third entries add and release
// a reference. On 32-bit Windows they use the standard calling convention.
#include <cstdint>

#ifdef _WIN32
#define FIELDDEF_COM_CALL __stdcall
#else
#define FIELDDEF_COM_CALL
#endif

namespace fielddef::platform {

struct ComObject;

struct ComOperations {
    std::int32_t(FIELDDEF_COM_CALL* queryInterface)(ComObject* self, const void* interfaceId, void** result);
    std::uint32_t(FIELDDEF_COM_CALL* addReference)(ComObject* self);
    std::uint32_t(FIELDDEF_COM_CALL* releaseReference)(ComObject* self);
};

struct ComObject {
    const ComOperations* operations;
};

inline void addReference(ComObject* object) noexcept { object->operations->addReference(object); }
inline void releaseReference(ComObject* object) noexcept { object->operations->releaseReference(object); }

} // namespace fielddef::platform
