#include "foundation/split.h"

namespace fielddef {

bool SplitAt(const WString& source, char16_t delimiter, WString& head, WString& tail, bool first)
{
    // Callers cut a remainder into its next column and the new remainder in
    // one call, so the source may be one of the outputs.
    const WString text(source);
    const int at = first ? text.FindChar(delimiter) : text.FindLastChar(delimiter);
    if (at == text.Length()) {
        head = text;
        tail = WString();
        return false;
    }
    head = text.Left(at);
    tail = text.Tail(at + 1);
    return true;
}

} // namespace fielddef
