/*
 * Finds new modules by one merging pass over two lists, which works only if both are sorted alike,
 * as loadedModules leaves them.
 */
#include "support/loaded_modules.h"

#include <algorithm>
#include <iterator>

namespace fielddef::testing {

std::vector<std::u16string> modulesAdded(const std::vector<std::u16string>& before,
                                         const std::vector<std::u16string>& after)
{
    std::vector<std::u16string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    return added;
}

} // namespace fielddef::testing
