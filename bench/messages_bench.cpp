// A message in a language whose lookup is cached, fetched from one thread
// and from eight at once.
#include "messages/message_catalog.h"
#include "platform/module.h"
#include "support/ratio_report.h"

#include <benchmark/benchmark.h>

using namespace fielddef;
using namespace fielddef::bench;

namespace {

// Each thread passes its own language text, as each call of the host does.
void MessageOfCachedLanguage(benchmark::State& state)
{
    MessageCatalog& catalog = MessageCatalog::instance();
    const WString language(u"de");
    for (auto _ : state) {
        WString text = catalog.getMessage(MessageId::DatabaseType, language);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}

BENCHMARK(MessageOfCachedLanguage)->Threads(1)->Threads(8)->UseRealTime();

constexpr Ratio ratios[] = {
    {"getMessage throughput, 8 threads / 1 thread", {"MessageOfCachedLanguage/real_time/threads:8", "items_per_second"},
     {"MessageOfCachedLanguage/real_time/threads:1", "items_per_second"}, "8 would be perfect scaling"},
};

} // namespace

int main(int argc, char** argv)
{
    MessageCatalog::instance().initialise(platform::driverModule(), WString());
    // The first lookup of the language fills the cache.
    benchmark::DoNotOptimize(MessageCatalog::instance().getMessage(MessageId::DatabaseType, u"de"));
    const int status = runWithRatios(argc, argv, ratios);
    MessageCatalog::instance().shutdown();
    return status;
}
