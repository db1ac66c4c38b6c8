#include "driver_form.h"

#include "truth_values.h"

namespace fielddef::tool {

std::u16string valueInDriverForm(FieldType type, std::u16string_view value, const ValueForms& forms)
{
    // The whole numbers of 8 to 32 bits, number and currency have the codes 0 to 7.
    if (type >= FT_INT8 && type <= FT_CURRENCY)
        return numberInDriverForm(value, forms.mark);
    switch (type) {
    case FT_DATE:
    case FT_TIME:
    case FT_DATETIME: return dateInDriverForm(value, forms.order);
    case FT_BOOL: {
        const std::optional<bool> truth = truthValue(value);
        if (!truth || driverTruthWord(value))
            return std::u16string(value);
        return *truth ? u"true" : u"false";
    }
    default: return std::u16string(value);
    }
}

} // namespace fielddef::tool
