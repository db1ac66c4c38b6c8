// IsRelativePath and ResolvePath on arbitrary pairs of path and base
// directory (the input: path text, a NUL byte, base text; see FuzzInput).
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "transcript.h"

#include "foundation/path.h"
#include "platform/memory.h"
#include "support/wstring_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace fielddef;
using fielddef::testing::textOf;

std::u16string trimmedText(const std::u16string& text)
{
    WString copy(text.c_str(), int(text.size()));
    copy.Trim();
    return textOf(copy);
}

bool isSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// A resolved path: the base's drive, then segments each after one
// backslash, none of them empty.
void checkResolved(const std::u16string& resolved, const std::u16string& relative, const std::u16string& base)
{
    FUZZ_REQUIRE(resolved.size() >= 4 && resolved[1] == u':' && resolved[2] == u'\\');
    FUZZ_REQUIRE(resolved.substr(0, 2) == trimmedText(base).substr(0, 2));
    FUZZ_REQUIRE(resolved.find(u'/', 2) == std::u16string::npos);
    FUZZ_REQUIRE(resolved.find(u"\\\\", 2) == std::u16string::npos);
    const bool endsInSeparator = !relative.empty() && isSeparator(relative.back());
    FUZZ_REQUIRE(resolved.ends_with(u'\\') == endsInSeparator);
    FUZZ_REQUIRE(!IsRelativePath(WString(resolved.c_str())));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const long blocksBefore = platform::outstandingBlocks();
    fuzzing::FuzzInput input(data, size);
    const std::u16string path = input.text();
    const std::u16string base = input.text();
    {
        const WString pathText(path.c_str(), int(path.size()));
        const WString baseText(base.c_str(), int(base.size()));
        const bool relative = IsRelativePath(pathText);
        const std::u16string relativeText = trimmedText(path);
        // Blanks around a path never change what it is.
        FUZZ_REQUIRE(relative == IsRelativePath(WString(relativeText.c_str())));
        FUZZ_REQUIRE(relative || relativeText.find(u':') != std::u16string::npos || relativeText.starts_with(u"\\\\"));

        const std::u16string resolved = textOf(ResolvePath(pathText, baseText));
        if (path.empty() || !relative)
            FUZZ_REQUIRE(resolved == path);
        else if (resolved != relativeText)
            checkResolved(resolved, relativeText, base);

        if (!relativeText.empty() && relative) {
            // Only the trimmed texts count, and a resolved path resolves to itself.
            const std::u16string baseTrimmed = trimmedText(base);
            FUZZ_REQUIRE(textOf(ResolvePath(WString(relativeText.c_str()), WString(baseTrimmed.c_str()))) == resolved);
            FUZZ_REQUIRE(textOf(ResolvePath(WString(resolved.c_str()), baseText)) == resolved);
        }
        fuzzing::appendToTranscript(resolved + (relative ? u"\trelative\n" : u"\tabsolute\n"));
    }
    FUZZ_REQUIRE(platform::outstandingBlocks() == blocksBefore);
    return 0;
}
