/*
 * Times the JSON reader on one huge flat object, first parsing it whole, then finding members by
 * name in the parsed document, so each cost shows separately.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/json/JsonReader.h"

namespace {

// Just under the reader's 1 MiB cap: one object of ~92,000 distinct short keys, the shape that made a
// linear member search quadratic.
std::string manyKeysText() {
  std::string text = "{";
  for (int i = 0; text.size() < 1024 * 1024 - 16; ++i) text += "\"" + std::to_string(i) + "\":0,";
  // An entry adds at most 10 bytes, such as "12345":0 and its comma, so the loop ends below the
  // cap; overwriting the last comma closes the object without lengthening it.
  text.back() = '}';
  return text;
}

void parseHostileManyKeys(benchmark::State& state) {
  const std::string text = manyKeysText();
  std::size_t members = 0;
  for (auto _ : state) {
    const platform::JsonParseResult parsed = platform::parseJson(text);
    // A failed parse shows as a members counter of 0.
    members = parsed.document ? parsed.document->root().size() : 0;
    benchmark::DoNotOptimize(members);
  }
  state.counters["members"] = static_cast<double>(members);
  state.counters["documentBytes"] = static_cast<double>(text.size());
}
BENCHMARK(parseHostileManyKeys)->Unit(benchmark::kMillisecond);

void lookUpInManyKeys(benchmark::State& state) {
  const platform::JsonParseResult parsed = platform::parseJson(manyKeysText());
  const platform::JsonNode root = parsed.document->root();
  std::vector<std::string> keys;
  // 0, 89, 178 and so on up to 88911: all are in the text, so each lookup is a hit.
  for (int i = 0; i < 1000; ++i) keys.push_back(std::to_string(i * 89));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(root.member(keys[next]).exists());
    next = (next + 1) % keys.size();
  }
}
BENCHMARK(lookUpInManyKeys);

}  // namespace
