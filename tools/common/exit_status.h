#pragma once
// The exit statuses the tools share beyond their own verdicts, as
// sysexits.h numbers them, so that a script tells a broken command line or
// a file it cannot have from a file judged, whichever tool it runs.
namespace fielddef::toolkit::exit_status {

inline constexpr int usageError = 64;   // EX_USAGE: the command line makes no sense
inline constexpr int dataError = 65;    // EX_DATAERR: the input holds nothing to work on
inline constexpr int cannotRead = 66;   // EX_NOINPUT: the input cannot be read
inline constexpr int unavailable = 69;  // EX_UNAVAILABLE: the data source cannot be reached, or fails
inline constexpr int cannotCreate = 73; // EX_CANTCREAT: the output cannot be written
// EX_IOERR: an input too large for the memory available. It is the input
// that cannot be had whole, not a fault of the program (EX_SOFTWARE).
inline constexpr int tooLargeForMemory = 74;

} // namespace fielddef::toolkit::exit_status
