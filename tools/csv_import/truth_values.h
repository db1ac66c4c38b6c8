#pragma once
// Truth values as spreadsheets and people write them in the languages the
// driver ships: WAHR/FALSCH, VRAI/FAUX, VERO/FALSO, VERDADERO/FALSO,
// ja/nein, oui/non, sí/no, sim/não, tak/nie, ja/nee, Y/N, and PostgreSQL's
// t/f, in any case.
#include <optional>
#include <string_view>

namespace fielddef::tool {

// The truth the cell says, or nothing when it says none (an "x" or an
// empty cell is no truth value).
[[nodiscard]] std::optional<bool> truthValue(std::u16string_view cell);

// Whether the driver's own words say it: 1 or 0, true or false, yes or no.
[[nodiscard]] bool driverTruthWord(std::u16string_view cell);

} // namespace fielddef::tool
