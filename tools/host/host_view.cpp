/*
 * Maps the driver's numeric field types to keywords; a code without a case of its own, such as 12,
 * comes out as "type 12" rather than as an error.
 */
#include "host_view.h"

std::string typeName(std::int32_t typeCode)
{
    switch (typeCode) {
    case 0: return "char";
    case 1: return "byte";
    case 2: return "short";
    case 3: return "ushort";
    case 4: return "long";
    case 5: return "ulong";
    case 6: return "number";
    case 7: return "currency";
    case 8: return "bool";
    case 9: return "date";
    case 10: return "time";
    case 11: return "string";
    case 13: return "memo";
    case 14: return "blob";
    case 15: return "datetime";
    default: return "type " + std::to_string(typeCode);
    }
}
