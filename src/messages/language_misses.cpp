#include "messages/language_misses.h"

namespace fielddef {

std::optional<const ResourceModule*> LanguageMisses::find(const WString& code)
{
    const auto found = byCode_.find(code);
    if (found == byCode_.end())
        return std::nullopt;
    byUse_.splice(byUse_.begin(), byUse_, found->second);
    return found->second->servedBy;
}

void LanguageMisses::remember(const WString& code, const ResourceModule* servedBy)
{
    byUse_.push_front({code, servedBy});
    try {
        byCode_.emplace(code, byUse_.begin());
    } catch (...) {
        byUse_.pop_front();
        throw;
    }
    if (byUse_.size() > rememberedMisses) {
        byCode_.erase(byUse_.back().code);
        byUse_.pop_back();
    }
}

void LanguageMisses::clear() noexcept
{
    byCode_.clear();
    byUse_.clear();
}

} // namespace fielddef
