#include "support/least_read.h"

#include "platform/text.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace fielddef::bench {

bool readLeastWork(const std::filesystem::path& path, KeptStrings& kept)
{
    std::FILE* file = std::fopen(path.string().c_str(), "r");
    if (!file)
        return false;
    char line[1024];
    char16_t text[1024];
    const auto keep = [&text](std::vector<WString>& list, const char* begin, const char* end) {
        list.emplace_back(text, int(platform::fromAnsi(begin, std::size_t(end - begin), text, std::size(text))));
    };
    while (std::fgets(line, sizeof line, file)) {
        const char* const type = std::strchr(line, '\t');
        const char* const sample = type ? std::strrchr(type, '\t') : nullptr;
        if (!sample)
            continue;
        // The line feed fgets keeps, and natively the CR before it, which
        // only a Windows C runtime takes out in text mode.
        const char* end = sample + std::strlen(sample);
        while (end[-1] == '\n' || end[-1] == '\r')
            --end;
        keep(kept.names, line, type);
        keep(kept.samples, sample + 1, end);
    }
    std::fclose(file);
    return true;
}

} // namespace fielddef::bench
