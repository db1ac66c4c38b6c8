#pragma once
// What a target found in an input, in words. The replay runner records it
// for every corpus file so that two builds can be shown to find the same;
// while fuzzing nothing is recorded.
#include <string>
#include <string_view>

namespace fielddef::fuzzing {

void recordTranscript(bool on);
[[nodiscard]] bool recordingTranscript();
void appendToTranscript(std::u16string_view text);
// The text appended since the last take.
[[nodiscard]] std::u16string takeTranscript();

} // namespace fielddef::fuzzing
