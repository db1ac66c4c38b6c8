#pragma once
// Message ids of the driver's string table (and of every resource module).
#include <cstdint>

namespace fielddef {

enum class MessageId : std::int32_t {
    DatabaseType = 1,       // "Field Definitions Only"
    NoDefinitionFile = 9,   // "No field definition file was specified."
    DefinitionFile = 10,    // "Field Definition File"
    CannotOpenFile = 11,    // "Could not open the field definition file '%1'."
    ConnectionPage = 12,    // "Connection"
    ConnectionPageText = 13, // "Please enter connection information..."
    BrowseFilter = 14,      // "Field Definition Files|*.ttx|All Files|*.*|"
    NotADefinitionFile = 15, // "'%1' is not a valid field definition file."
    CreateFile = 16,        // "Create File..."
    DefinitionTool = 17,    // "Database Definition Tool"
    CannotLoadTool = 18,    // "Unable to load '%1'."
};

} // namespace fielddef
