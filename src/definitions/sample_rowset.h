#pragma once
// SampleRowset: the answer to every query, one record whose values are the
// sample texts of the definition file. It reads its session without owning
// it, so the session must outlive it.
#include "definitions/definition_session.h"
#include "foundation/status.h"

#include <cstdint>
#include <optional>

namespace fielddef {

// How the host moves over the rowset.
enum class ReadMode : std::int32_t {
    First = 1,
    Next = 2,
    Previous = 3,
    Last = 4,
    Bookmark = 5,
};

class SampleRowset {
public:
    explicit SampleRowset(const DefinitionSession& session) noexcept : session_(session) {}

    [[nodiscard]] const DefinitionSession& session() const noexcept { return session_; }

    // DbStatusOk while on the record, DbStatusNoRecord when the move leaves
    // it, DbStatusFailed for a mode that is not one of ReadMode.
    [[nodiscard]] DbStatus readRecord(std::int32_t mode) noexcept;

    // The 0-based column of the field at a 1-based position, or of the field
    // firstFieldNamed finds; none when there is no such field.
    [[nodiscard]] std::optional<std::uint32_t> columnAt(std::uint32_t position) const noexcept;
    [[nodiscard]] std::optional<std::uint32_t> columnNamed(const char16_t* name) const noexcept;

    [[nodiscard]] bool pastEnd() const noexcept { return pastEnd_; }

private:
    void moveOnto() noexcept;

    const DefinitionSession& session_;
    bool pastEnd_ = false;
    bool backStepTaken_ = false;
};

} // namespace fielddef
