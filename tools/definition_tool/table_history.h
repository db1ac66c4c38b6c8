#pragma once
// Undo and Redo of every change to the table, many levels deep: the table
// as it stood before each change. Its rows share their text with the
// table's own (a WString copy shares the block), so a step costs a row's
// record each, not its text.
#include "field_table.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace fielddef::tool {

class TableHistory {
public:
    // `before` is the table as it stood before a change; the changes
    // undone so far can no longer be redone.
    void record(const FieldTable& before);
    // The table before the last change, or none; `current` goes to Redo.
    [[nodiscard]] std::optional<FieldTable> undo(const FieldTable& current);
    // The table the last Undo left, or none; `current` goes back to Undo.
    [[nodiscard]] std::optional<FieldTable> redo(const FieldTable& current);
    // The last step recorded goes unused: the change it was for was taken
    // back before it was done (an edit put back with Escape).
    void withdraw();
    void clear();

    [[nodiscard]] bool canUndo() const noexcept { return !undone_.empty(); }
    [[nodiscard]] bool canRedo() const noexcept { return !redone_.empty(); }

private:
    // The last table of `from`, `current` put on `to`.
    [[nodiscard]] static std::optional<FieldTable> step(std::vector<FieldTable>& from, std::vector<FieldTable>& to,
                                                        const FieldTable& current);

    // Beyond this the oldest steps go: a day's work, not the memory's end.
    static constexpr std::size_t deepest = 1000;

    std::vector<FieldTable> undone_; // the last change last
    std::vector<FieldTable> redone_;
};

} // namespace fielddef::tool
