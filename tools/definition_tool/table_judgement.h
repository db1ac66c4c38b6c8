#pragma once
// The findings of a table kept up to date while its cells are typed in. A
// keystroke changes one row; judging the whole file again for it would cost
// more with every row. The checker judges each line on its own but for the
// names used before and what the bytes of the file say together, so a row
// changed in plain ASCII is judged again alone, and its name moves between
// the entries of an index of the names in use, whose other rows learn from
// it whether a name now comes before them. Anything else the row or the
// table holds (text beyond ASCII, a file read as UTF-16) is judged again as
// a whole: the findings are always those of checkLines on the whole file.
#include "field_table.h"
#include "platform/read_progress.h"
#include "row_findings.h"

#include <cstddef>
#include <unordered_map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fielddef::tool {

class TableJudgement {
public:
    // Judges every row and kept line of the table. With a `progress`, the
    // bytes of the lines of the file the table makes are expected and
    // counted there as they are judged; a stopped one leaves the judgement
    // to be thrown away.
    void judgeAll(const FieldTable& table, platform::ReadProgress* progress = nullptr);

    struct Changed {
        bool all = false;              // every row was judged again
        std::vector<std::size_t> rows; // otherwise the rows whose findings may differ
    };
    // After the cells of row `index` changed, and nothing else of the table.
    Changed rowChanged(const FieldTable& table, std::size_t index);

    [[nodiscard]] const TableFindings& findings() const noexcept { return findings_; }
    // As FieldTable::savable, from the findings at hand.
    [[nodiscard]] bool savable() const noexcept { return !findings_.rows.empty() && faults_ == 0; }

private:
    // What the checker found on a row's line, apart from a name used before.
    struct RowLine {
        bool plain = false; // ASCII only, no CR: nothing the bytes of the file say together
        bool field = false;
        WString name;                            // as the reader read it; fields only
        std::vector<checker::Finding> own;       // the line's own warnings, in the checker's order
        std::optional<checker::Finding> earlier; // the name is used before
        std::vector<checker::Finding> trailing;  // placed on the line from the file as a whole
        std::optional<checker::Finding> reason;  // why the reader drops the line
    };

    [[nodiscard]] static RowLine lineAlone(const FieldRow& row, std::size_t number);
    void compose(const FieldTable& table, std::size_t index);
    void index(std::size_t row);
    void unindex(std::size_t row);
    // The rows of that name judged again for whether the name comes before them.
    void markEarlier(const std::u16string& key, std::vector<std::size_t>& affected);

    TableFindings findings_;
    std::vector<RowLine> lines_;          // one for each row
    std::vector<std::size_t> rowNumbers_; // the line of each row, from 1
    std::size_t faults_ = 0;
    bool wholeFileOnly_ = false; // a table that a change of a row may change as a whole
    std::unordered_map<std::u16string, std::set<std::size_t>> rowsNamed_; // lower-case ASCII name: its fields' rows
};

} // namespace fielddef::tool
