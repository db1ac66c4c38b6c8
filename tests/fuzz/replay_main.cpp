// Replays a corpus through a fuzz target without libFuzzer, so that every
// build runs it as a regression test (the win32 one under Wine): each file
// of the directory, in name order, goes to LLVMFuzzerTestOneInput, which
// aborts on a finding.
//
//   replay CORPUS_DIR [LISTING [--write]]
//   replay CORPUS_DIR --print
//
// With a listing, what the target found in each file (its transcript) must
// hash to the value the listing gives for that file, so both builds are
// held to the same results; --write makes the listing instead. A listing
// keeps only hashes, so --print shows the transcripts themselves, each line
// after its input's name: printed by two builds and compared, they show
// what a change to a listing means.
//
// Exit status: 0 when every input was replayed (and, with a listing, each
// matched it or the listing was written); 1 when an input cannot be read,
// the corpus is empty, a result differs from the listing or the listing
// cannot be written; 2 for a wrong command line. A finding aborts.
#include "support/file_bytes.h"
#include "transcript.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Listing = std::map<std::string, std::string>; // file name to transcript hash

// FNV-1a over the UTF-16 units, as 16 hex digits.
std::string hashOf(const std::u16string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char16_t unit : text) {
        for (const int byte : {unit & 0xFF, unit >> 8}) {
            hash ^= std::uint64_t(byte);
            hash *= 0x100000001b3u;
        }
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// For a report: printable ASCII as it is, everything else escaped.
std::string escaped(const std::u16string& text)
{
    std::string out;
    for (const char16_t unit : text) {
        if (unit == u'\n' || (unit >= 0x20 && unit < 0x7F && unit != u'\\')) {
            out.push_back(char(unit));
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(unit));
            out += escape;
        }
    }
    return out;
}

// Each line of the findings after the input's name, so that a line that
// differs between two runs says which input it belongs to.
void printFindings(const std::string& name, const std::string& findings)
{
    std::istringstream lines(findings);
    for (std::string line; std::getline(lines, line);)
        std::printf("%s: %s\n", name.c_str(), line.c_str());
    std::fflush(stdout); // what was found so far stays visible if a later input aborts
}

Listing readListing(const std::filesystem::path& path)
{
    Listing listing;
    std::ifstream in(path);
    std::string name;
    std::string hash;
    while (in >> name >> hash)
        listing[name] = hash;
    return listing;
}

} // namespace

int main(int argc, char** argv)
{
    const bool printing = argc == 3 && std::string(argv[2]) == "--print";
    if (argc < 2 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--write")) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [LISTING [--write]]\n       %s CORPUS_DIR --print\n", argv[0],
                     argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    const bool listed = argc >= 3 && !printing;
    const bool writing = argc == 4;

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no inputs in %s\n", argv[1]);
        return 1;
    }

    fielddef::fuzzing::recordTranscript(listed || printing);
    Listing found;
    std::map<std::string, std::u16string> transcripts;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        std::fprintf(stderr, "%s\n", name.c_str()); // the last one named is the one that aborted
        const std::optional<std::string> bytes = fielddef::testing::fileBytes(file);
        if (!bytes) {
            std::fprintf(stderr, "cannot read %s\n", name.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        transcripts[name] = fielddef::fuzzing::takeTranscript();
        found[name] = hashOf(transcripts[name]);
        if (printing)
            printFindings(name, escaped(transcripts[name]));
    }
    if (printing)
        return 0;
    std::printf("%zu inputs replayed\n", files.size());
    if (!listed)
        return 0;

    const std::filesystem::path listingPath = argv[2];
    if (writing) {
        std::ofstream out(listingPath, std::ios::binary);
        for (const auto& [name, hash] : found)
            out << name << ' ' << hash << '\n';
        return out ? 0 : 1;
    }
    const Listing expected = readListing(listingPath);
    int differing = 0;
    for (const auto& [name, hash] : found) {
        const auto entry = expected.find(name);
        if (entry == expected.end()) {
            std::printf("%s: not in the listing; found:\n%s", name.c_str(), escaped(transcripts[name]).c_str());
            ++differing;
        } else if (entry->second != hash) {
            std::printf("%s: differs from the listing; found:\n%s", name.c_str(), escaped(transcripts[name]).c_str());
            ++differing;
        }
    }
    for (const auto& [name, hash] : expected) {
        if (!found.count(name)) {
            std::printf("%s: listed but not in the corpus\n", name.c_str());
            ++differing;
        }
    }
    return differing == 0 ? 0 : 1;
}
