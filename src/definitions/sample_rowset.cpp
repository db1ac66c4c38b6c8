#include "definitions/sample_rowset.h"

#include "definitions/first_field_named.h"

namespace fielddef {

void SampleRowset::moveOnto() noexcept
{
    pastEnd_ = false;
    backStepTaken_ = false;
}

DbStatus SampleRowset::readRecord(std::int32_t mode) noexcept
{
    switch (static_cast<ReadMode>(mode)) {
    case ReadMode::First:
    case ReadMode::Last:
    case ReadMode::Bookmark: // every bookmark is the one record
        moveOnto();
        return DbStatusOk;
    case ReadMode::Next:
        if (!pastEnd_) {
            pastEnd_ = true;
            backStepTaken_ = false;
        }
        return DbStatusNoRecord; // there is no second record
    case ReadMode::Previous:
        // One step back succeeds from the record itself as well as from past the end; a second in
        // a row finds nothing until another move clears the flag.
        if (backStepTaken_)
            return DbStatusNoRecord;
        backStepTaken_ = true;
        pastEnd_ = false;
        return DbStatusOk;
    }
    return DbStatusFailed;
}

std::optional<std::uint32_t> SampleRowset::columnAt(std::uint32_t position) const noexcept
{
    const std::uint32_t index = position - 1; // position 0 wraps past every field
    if (index >= session_.fieldDefs().size())
        return std::nullopt;
    return index;
}

std::optional<std::uint32_t> SampleRowset::columnNamed(const char16_t* name) const noexcept
{
    if (!name)
        return std::nullopt;
    const std::optional<std::size_t> index = firstFieldNamed(session_.fieldDefs(), name);
    if (!index)
        return std::nullopt;
    return std::uint32_t(*index);
}

} // namespace fielddef
