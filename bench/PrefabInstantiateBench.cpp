#include <benchmark/benchmark.h>

#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeRegistry.h"
#include "support/TempDir.h"

namespace {

/// A pickup as a shooter kit would spawn it: a few authored fields and a reference inside the copy.
class Pickup : public platform::Component {
  SF_COMPONENT(Pickup)

 public:
  int amount = 0;
  float radius = 0;
  std::string kind;
  platform::Ref<platform::GameObject> glow;
  static void reflect(platform::TypeBuilder<Pickup>& type) {
    type.field("amount", &Pickup::amount)
        .field("radius", &Pickup::radius)
        .field("kind", &Pickup::kind)
        .field("glow", &Pickup::glow);
  }
};

constexpr const char* kSmallPrefab = R"({"object": {"name": "Medkit", "tag": "Pickup", "position": [1, 0, 2],
  "components": [{"type": "Pickup", "fields": {"amount": 25, "radius": 0.5, "kind": "medic", "glow": "Glow"}}],
  "children": [{"name": "Glow", "scale": [0.5, 0.5, 0.5]}]}})";

// Copies of a small prefab (two objects, one component, four fields), after its file was read once.
void BM_InstantiateSmallPrefab(benchmark::State& state) {
  testing_support::TempDir dir;
  dir.write("scenes/prefabs/Medkit.json", kSmallPrefab);
  platform::TypeRegistry::global().add<Pickup>();
  platform::Engine engine(platform::EngineSettings{.assets = platform::Assets(dir.path())});
  engine.instantiate("Medkit");
  constexpr int kBatch = 1000;
  std::vector<platform::GameObject*> copies;
  copies.reserve(kBatch);
  for (auto _ : state) {
    copies.push_back(engine.instantiate("Medkit"));
    if (copies.size() == kBatch) {
      state.PauseTiming();
      for (platform::GameObject* copy : copies) engine.destroy(*copy);
      engine.runFrame();
      copies.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_InstantiateSmallPrefab);

}  // namespace
