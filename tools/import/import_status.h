#pragma once
// fielddef-import's exit statuses when no file is judged, as sysexits.h
// numbers them.
namespace fielddef::tool::import_status {

inline constexpr int usageError = 64;   // EX_USAGE: the command line makes no sense
inline constexpr int dataError = 65;    // EX_DATAERR: no header row; a query without a result
inline constexpr int cannotRead = 66;   // EX_NOINPUT: no such CSV file, or no such table
inline constexpr int unavailable = 69;  // EX_UNAVAILABLE: the data source cannot be reached or fails
inline constexpr int cannotCreate = 73; // EX_CANTCREAT: the file exists or cannot be written

} // namespace fielddef::tool::import_status
