#pragma once
// A watcher of the reader's lines that counts the bytes of each into a
// ReadProgress before it passes the line on, so that a long read or check
// shows how far it has come. Once the progress is stopped the lines are no
// longer passed on: what they would give is thrown away.
#include "definitions/definition_line_observer.h"
#include "platform/read_progress.h"

namespace fielddef {

class CountedLines final : public DefinitionLineObserver {
public:
    // `progress` may be null: every line is passed on, uncounted.
    CountedLines(DefinitionLineObserver& next, platform::ReadProgress* progress) noexcept
        : next_(next), progress_(progress)
    {
    }

    void lineRead(const LineReport& report) override
    {
        if (progress_) {
            if (progress_->stopped())
                return;
            progress_->advance(report.bytes.size() + report.discardedBytes + 1); // and its line feed
        }
        next_.lineRead(report);
    }

private:
    DefinitionLineObserver& next_;
    platform::ReadProgress* progress_;
};

} // namespace fielddef
