// The road of a report design over the real fielddef.dll under Wine, timed
// with the performance counter: the reader against its floor, growth of the
// cost per field, binding by name, a cached message on one and on eight
// threads, and the memory a logon on a large file takes. scripts/bench.sh
// runs it; by hand:
//   scripts/wine-run.sh "$PWD/build/win32/wineprefix" build/win32/fielddef_wine_bench.exe [--reader]
#include "driver_library.h"
#include "driver_path.h"
#include "support/definition_file.h"
#include "support/least_read.h"
#include "support/road.h"

#include <windows.h>
// after windows.h, which it builds on
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using namespace fielddef::bench;

namespace {

constexpr int repetitions = 7;
constexpr double shortestSample = 0.2; // seconds

double now()
{
    static const double frequency = [] {
        LARGE_INTEGER ticks;
        QueryPerformanceFrequency(&ticks);
        return double(ticks.QuadPart);
    }();
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    return double(ticks.QuadPart) / frequency;
}

// How often to repeat `work` for a sample long enough to time.
template <class Work>
long callsPerSample(const Work& work)
{
    work(); // warm up: file cached, heap grown
    long calls = 1;
    for (;;) {
        const double start = now();
        for (long i = 0; i < calls; ++i)
            work();
        if (now() - start >= shortestSample)
            return calls;
        calls *= 2;
    }
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Nanoseconds per field of a whole road over files of each number of
// fields: the median of the repetitions, the files taken in turn within
// each repetition so that a change in the machine's load falls on all.
std::vector<double> roadPerField(const Road& road, const std::vector<int>& sizes, Binding binding)
{
    struct Size {
        Size(const Road& road, int fields, Binding binding)
            : road(road), fields(fields), logon(definitionFile(fields)), binding(binding)
        {
        }
        void operator()() const
        {
            if (road.travel(logon, binding) != fields) {
                std::fprintf(stderr, "the road over %d fields did not read every value\n", fields);
                std::exit(1);
            }
        }

        const Road& road;
        int fields;
        FileLogon logon;
        Binding binding;
        long calls = 0;
        std::vector<double> samples;
    };
    std::deque<Size> runs; // in place: a logon record points into itself
    for (const int fields : sizes) {
        Size& run = runs.emplace_back(road, fields, binding);
        run.calls = callsPerSample(run);
    }
    for (int r = 0; r < repetitions; ++r)
        for (Size& run : runs) {
            const double start = now();
            for (long i = 0; i < run.calls; ++i)
                run();
            run.samples.push_back((now() - start) * 1e9 / double(run.calls) / run.fields);
        }
    std::vector<double> perField;
    for (const Size& run : runs) {
        perField.push_back(median(run.samples));
        std::printf("  road %-12s %7d fields: %12.0f ns per road, %8.1f ns per field\n",
                    binding == Binding::ByPosition ? "by position" : "by name", run.fields,
                    perField.back() * run.fields, perField.back());
    }
    return perField;
}

// A session of the driver, logged off when it goes.
class Session {
public:
    Session(const Road& road, void* handle) : road_(road), handle_(handle) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { road_.logOff(handle_); }

    [[nodiscard]] bool open() const { return handle_ != nullptr; }

private:
    const Road& road_;
    void* handle_;
};

// Nanoseconds per line of reading a file of `lines` lines, one way of
// reading. Only the reads are timed: what they keep is released with the
// clock stopped, a batch of reads at a time, as reader_bench does natively
// (freeing a session is the logoff's work, not the logon's).
class ReadTiming {
public:
    // `read()` gives what one read keeps, empty when the read failed.
    template <class Read>
    ReadTiming(int lines, Read&& read)
        : lines_(lines), batch_(std::max(1, 1000 / lines)), readOnce_([this, read]() mutable {
              for (std::size_t i = 0; i < batch_.size(); ++i)
                  batch_[i] = read();
          })
    {
        sample(1); // warm up: file cached, heap grown
        while (sample(batches_) < shortestSample)
            batches_ *= 2;
    }
    ReadTiming(const ReadTiming&) = delete;
    ReadTiming& operator=(const ReadTiming&) = delete;

    void takeSample() { samples_.push_back(sample(batches_) * 1e9 / (double(batches_) * batch_.size() * lines_)); }
    [[nodiscard]] double median() const { return ::median(samples_); }

private:
    // Seconds of `batches` batches of reads, the releases not counted.
    double sample(long batches)
    {
        double timed = 0;
        for (long b = 0; b < batches; ++b) {
            const double start = now();
            readOnce_();
            timed += now() - start;
            for (std::shared_ptr<void>& kept : batch_) {
                if (!kept) {
                    std::fprintf(stderr, "a read of %d lines failed\n", lines_);
                    std::exit(1);
                }
                kept.reset();
            }
        }
        return timed;
    }

    int lines_;
    std::vector<std::shared_ptr<void>> batch_;
    std::function<void()> readOnce_;
    long batches_ = 1;
    std::vector<double> samples_;
};

// The reader reached through DbLogonServer against its floor compiled into
// this program (support/least_read.h), on the same files, the sizes and the
// two ways taken in turn within each repetition.
std::vector<double> readerAgainstFloor(const Road& road, const std::vector<int>& sizes)
{
    struct Size {
        Size(const Road& road, int lines)
            : lines(lines), logon(definitionFile(lines)),
              reader(lines,
                     [&road, this]() -> std::shared_ptr<void> {
                         auto session = std::make_shared<Session>(road, road.logOn(logon));
                         return session->open() ? session : nullptr;
                     }),
              floor(lines, [path = definitionFile(lines)]() -> std::shared_ptr<void> {
                  auto kept = std::make_shared<KeptStrings>();
                  return readLeastWork(path, *kept) ? kept : nullptr;
              })
        {
        }

        int lines;
        FileLogon logon;
        ReadTiming reader;
        ReadTiming floor;
    };
    std::deque<Size> runs; // in place: the reads refer to their logon
    for (const int lines : sizes)
        runs.emplace_back(road, lines);
    for (int r = 0; r < repetitions; ++r)
        for (Size& run : runs) {
            ReadTiming& first = r % 2 == 0 ? run.reader : run.floor;
            ReadTiming& second = r % 2 == 0 ? run.floor : run.reader;
            first.takeSample();
            second.takeSample();
        }
    std::vector<double> ratios;
    for (const Size& run : runs) {
        ratios.push_back(run.reader.median() / run.floor.median());
        std::printf("  %6d lines: reader (DbLogonServer) %8.1f ns a line, floor %8.1f ns a line\n", run.lines,
                    run.reader.median(), run.floor.median());
    }
    return ratios;
}

// Calls per second of `call` made from `threads` threads at once: the
// median over the repetitions, each long enough to time.
template <class Call>
double callsPerSecond(int threads, Call&& call)
{
    call(); // warm up: the language pack is loaded and cached
    const auto sample = [&](long callsPerThread) {
        std::vector<std::thread> running;
        const double start = now();
        for (int t = 0; t < threads; ++t)
            running.emplace_back([&] {
                for (long i = 0; i < callsPerThread; ++i)
                    call();
            });
        for (std::thread& thread : running)
            thread.join();
        return now() - start;
    };
    long callsPerThread = 1000;
    while (sample(callsPerThread) < shortestSample)
        callsPerThread *= 2;
    std::vector<double> samples;
    for (int r = 0; r < repetitions; ++r)
        samples.push_back(double(callsPerThread) * threads / sample(callsPerThread));
    return median(samples);
}

using FreeString = std::int32_t(__stdcall*)(void*);

// An entry point that hands out a text, called and its text released from
// `threads` threads at once: calls per second.
template <class Fetch>
double textsPerSecond(const DriverLibrary& driver, const char* what, int threads, Fetch&& fetch)
{
    const auto release = reinterpret_cast<FreeString>(driver.entryPoint("DbFreeString"));
    const double perSecond = callsPerSecond(threads, [&] {
        char16_t* text = nullptr;
        if (fetch(&text) == 0)
            release(text);
    });
    std::printf("  %-44s %d thread%s: %10.0f calls per second\n", what, threads, threads == 1 ? " " : "s",
                perSecond);
    return perSecond;
}

// DbFetchDatabaseType in a language whose pack is cached: the message
// catalog's lookups and the C heap.
double messagesPerSecond(const DriverLibrary& driver, int threads)
{
    using FetchDatabaseType = std::int32_t(__stdcall*)(const char16_t*, char16_t**, void*);
    const auto fetch = reinterpret_cast<FetchDatabaseType>(driver.entryPoint("DbFetchDatabaseType"));
    return textsPerSecond(driver, "cached message (DbFetchDatabaseType \"de\")", threads,
                          [&](char16_t** text) { return fetch(u"de", text, nullptr); });
}

// DbFetchServerName: one block of the C heap per call and nothing else, to
// set the message figures against.
double serverNamesPerSecond(const DriverLibrary& driver, void* session, int threads)
{
    using FetchServerName = std::int32_t(__stdcall*)(void*, char16_t**, void*);
    const auto fetch = reinterpret_cast<FetchServerName>(driver.entryPoint("DbFetchServerName"));
    return textsPerSecond(driver, "heap block alone (DbFetchServerName)", threads,
                          [&](char16_t** text) { return fetch(session, text, nullptr); });
}

PROCESS_MEMORY_COUNTERS memoryCounters()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

// The growth of the process's peak private memory over one logon, and of
// what it holds after it. Measured first, before any other work has raised
// the peak.
void logonMemory(const Road& road, int lines)
{
    const FileLogon logon(definitionFile(lines));
    const std::uintmax_t fileBytes = fileSize(definitionFile(lines));
    const PROCESS_MEMORY_COUNTERS before = memoryCounters();
    void* session = road.logOn(logon);
    const PROCESS_MEMORY_COUNTERS during = memoryCounters();
    road.logOff(session);
    const double peak = double(during.PeakPagefileUsage) - double(before.PeakPagefileUsage);
    const double kept = double(during.PagefileUsage) - double(before.PagefileUsage);
    std::printf("  logon on %d lines: file %ju bytes, peak private memory +%.0f bytes, session +%.0f bytes\n", lines,
                fileBytes, peak, kept);
    std::printf("  ratio peak / file size: %.2f, session / file size: %.2f\n", peak / double(fileBytes),
                kept / double(fileBytes));
}

void printReaderRatios(const std::vector<double>& readerToFloor)
{
    std::printf("  reader / floor, cost per line, 10 lines             %8.3f\n", readerToFloor[0]);
    std::printf("  reader / floor, cost per line, 1,000 lines          %8.3f   target <= 1.3\n", readerToFloor[1]);
    std::printf("  reader / floor, cost per line, 100,000 lines        %8.3f   target <= 1.3\n", readerToFloor[2]);
}

} // namespace

int main(int argc, char** argv)
{
    // With --reader only the reader against its floor: for trying a change
    // to the reader without the minutes of the rest.
    const bool readerOnly = argc > 1 && std::strcmp(argv[1], "--reader") == 0;
    const DriverLibrary driver(driverBesideProgram());
    if (!driver) {
        std::fprintf(stderr, "fielddef.dll could not be loaded from beside the program (error %lu)\n", GetLastError());
        return 2;
    }
    const Road road([&](const char* name) { return driver.entryPoint(name); });
    road.initialize();
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    std::printf("fielddef.dll under Wine, %lu cores, medians of %d samples\n\n", system.dwNumberOfProcessors,
                repetitions);

    if (!readerOnly) {
        std::printf("Memory\n");
        logonMemory(road, 100000);
        std::printf("\n");
    }

    std::printf("Reader\n");
    const std::vector<double> readerToFloor = readerAgainstFloor(road, {10, 1000, 100000});
    if (readerOnly) {
        std::printf("\nRatios\n");
        printReaderRatios(readerToFloor);
        road.terminate();
        return 0;
    }

    std::printf("\nGrowth\n");
    const std::vector<double> byPosition = roadPerField(road, {10, 1000, 100000}, Binding::ByPosition);
    // Each name is looked for from the first field on: by name the road
    // grows with the square of the fields, so it stops at 10,000.
    const std::vector<double> byName = roadPerField(road, {10, 1000, 10000}, Binding::ByName);

    std::printf("\nMessages\n");
    const double oneThread = messagesPerSecond(driver, 1);
    const double eightThreads = messagesPerSecond(driver, 8);
    void* session = road.logOn(FileLogon(definitionFile(10)));
    const double heapOneThread = serverNamesPerSecond(driver, session, 1);
    const double heapEightThreads = serverNamesPerSecond(driver, session, 8);
    road.logOff(session);

    std::printf("\nRatios\n");
    printReaderRatios(readerToFloor);
    std::printf("  road by position, per field: 100,000 / 1,000 fields %8.3f   target <= 1.3\n",
                byPosition[2] / byPosition[1]);
    std::printf("  road by position, per field: 1,000 / 10 fields      %8.3f\n", byPosition[1] / byPosition[0]);
    std::printf("  road by name, per field: 1,000 / 10 fields          %8.3f\n", byName[1] / byName[0]);
    std::printf("  road by name, per field: 10,000 / 1,000 fields      %8.3f   linear search: ~10 expected\n",
                byName[2] / byName[1]);
    std::printf("  cached message throughput, 8 threads / 1 thread    %8.3f   8 would be perfect scaling\n",
                eightThreads / oneThread);
    std::printf("  heap block alone, 8 threads / 1 thread             %8.3f\n", heapEightThreads / heapOneThread);
    road.terminate();
    return 0;
}
