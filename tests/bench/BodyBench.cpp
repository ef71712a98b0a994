#include <benchmark/benchmark.h>

#include "server/core/Body.h"

namespace {

/// A batch of one entry whose data holds a list of `count` small objects, about 3 bytes each.
std::string batchWith(std::int64_t count) {
    std::string list = "[{}";
    for (std::int64_t index = 1; index < count; ++index) list += ",{}";
    return R"({"requests": [{"action": "top", "data": {"list": )" + list + "]}}]}";
}

/// A body's parse grows with its length: a parse whose checks rescanned what they had read took minutes for 1 MB. A
/// batch so large is refused for its values before it is parsed; the routes under /dev/ parse it whole.
void parseLargeBatch(benchmark::State& state) {
    const std::string body = batchWith(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(server::parseBody(body));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(parseLargeBatch)
    ->Arg(75'000)
    ->Arg(150'000)
    ->Arg(300'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
