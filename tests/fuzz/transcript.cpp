/*
 * Appended text collects in one process-wide string while recording is on, and a take hands it
 * over and leaves that string empty.
 */
#include "transcript.h"

#include <utility>

namespace fielddef::fuzzing {
namespace {

bool recording = false;
std::u16string text;

} // namespace

void recordTranscript(bool on) { recording = on; }

bool recordingTranscript() { return recording; }

void appendToTranscript(std::u16string_view more)
{
    if (recording)
        text.append(more);
}

std::u16string takeTranscript() { return std::exchange(text, std::u16string()); }

} // namespace fielddef::fuzzing
