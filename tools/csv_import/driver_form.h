#pragma once
// An imported value in the form the driver and fielddef-check read it as a
// sample of its type: the one place that writes it, for a CSV column and
// for any other source of values alike.
#include "date_forms.h"
#include "number_forms.h"
#include "values/field_type.h"

#include <string>
#include <string_view>

namespace fielddef::tool {

// How the source writes what the driver's form leaves no room for.
struct ValueForms {
    DecimalMark mark = DecimalMark::Point;
    DateOrder order = DateOrder::MonthFirst; // for 01/02/2024
};

// `value`, read as `type` in any form Import recognises (number_forms.h,
// date_forms.h, truth_values.h), written as the driver reads it: numbers
// with a point and no separators, currency or percent signs (a percentage
// divided by 100); dates YYYY-MM-DD, times HH:MM[:SS], date-times both with
// a space; truth values as written when they are the driver's own words,
// otherwise true or false. A value that does not read as `type`, and a
// value of any other type, comes back as it is.
[[nodiscard]] std::u16string valueInDriverForm(FieldType type, std::u16string_view value, const ValueForms& forms = {});

} // namespace fielddef::tool
