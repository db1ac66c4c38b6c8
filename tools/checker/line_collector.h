#pragma once
// The checker's judgement of each line as the reader hands it over, and of
// the lines together once they are all read: the one set of rules behind
// the check of a file on disk and of lines in memory.
#include "file_check.h"
#include "duplicate_names.h"
#include "text_facts.h"

#include "definitions/definition_line_observer.h"

#include <cstddef>
#include <vector>

namespace fielddef::checker {

// Judges each line while its text is at hand (a second pass over a file of
// a hundred thousand lines would cost more than the first), counts it in
// the check and hands it to the sink. Lines are held back only until the
// file's opening bytes say whether it is UTF-16, which changes what its
// lines' findings say.
class LineCollector final : public DefinitionLineObserver {
public:
    LineCollector(FileCheck& check, LineSink& sink) : check_(check), sink_(sink) {}

    void lineRead(const LineReport& report) override;
    // After the last line: the lines held back handed over.
    void finish();

    // After the last line: what the lines' bytes say about how the file was
    // saved (an encoding, line ends).
    void addTextFindings(FileCheck& check) const { facts_.addFindings(check); }
    // After the last line: a spreadsheet saved as CSV, most of whose lines
    // are dropped as separated by ";" or ",". Each line says so; this says
    // it once for the file.
    void addExportFinding(FileCheck& check) const;

private:
    void countSeparated(const CheckedLine& line);
    void release(CheckedLine&& line);
    void releaseHeld();

    FileCheck& check_;
    LineSink& sink_;
    std::vector<CheckedLine> held_;
    bool released_ = false; // whether lines go to the sink as they come
    bool utf16_ = false;
    TextFacts facts_;
    DuplicateNames duplicates_;
    std::size_t written_ = 0;   // fields and dropped lines
    std::size_t separated_ = 0; // dropped as an export's line or header
    const char16_t* exportKind_ = u"an export from a spreadsheet";
};

} // namespace fielddef::checker
