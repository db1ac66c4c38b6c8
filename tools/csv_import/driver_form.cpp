#include "driver_form.h"

#include "truth_values.h"

namespace fielddef::tool {

std::u16string valueInDriverForm(FieldType type, std::u16string_view value, const ValueForms& forms)
{
    switch (type) {
    case FT_INT8:
    case FT_UINT8:
    case FT_INT16:
    case FT_UINT16:
    case FT_INT32:
    case FT_UINT32:
    case FT_NUMBER:
    case FT_CURRENCY: return numberInDriverForm(value, forms.mark);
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
