#pragma once
// The comment line that begins every file the tool makes. It belongs to the
// file, not to the dialog: the same whatever language the dialog speaks, so
// that Import followed by OK and fielddef-import write the same bytes for
// the same CSV file.
namespace fielddef::tool {

inline constexpr char16_t toolMadeBy[] = u"Made by the Database Definition Tool (pmddt32.dll)";

} // namespace fielddef::tool
