#pragma once
// Whether a sample text reads as a value of its field's type. The driver
// hands the sample to the host as text whatever the type, so a sample
// "abc" for a long field is accepted and only turns into 0 or an error in
// the designer's report; this is where the designer hears of it first.
#include "rules.h"
#include "type_names.h"

#include "definitions/field_def.h"

#include <optional>
#include <string>

namespace fielddef::checker {

struct SampleProblem {
    Rule rule;
    std::u16string message; // in plain words
};

// What is wrong with the sample, or nothing when it reads as its type (an
// empty sample always does: the field has no value).
[[nodiscard]] std::optional<SampleProblem> sampleProblem(const FieldDef& field, const std::u16string& sample);

// For a whole number, the keyword whose fields hold it: long, else ulong,
// else number (15 digits at most), else a string of its digits. Nothing
// for a sample that is not a whole number.
[[nodiscard]] std::optional<MeantType> keywordHolding(std::u16string_view sample);

} // namespace fielddef::checker
