#include <filesystem>
#include <memory>
#include <string>

#include "FuzzHarnesses.h"
#include "content/GameSetup.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "profile/FreshProfile.h"
#include "support/FakeHttpClient.h"
#include "support/TempDir.h"

namespace fuzz_scene {

namespace {

constexpr const char* kScene = "FuzzScene";
constexpr const char* kPrefab = "FuzzPrefab";
constexpr int kSceneIndex = 1000;
constexpr int kFrames = 3;

/// A copy of the shipped files, made once per process, so that inputs can place the game's prefabs and
/// load its scenes; each input is written over the same two files in it. The game's types are
/// registered then too: they belong to the process, as in the game, and took a fifth of each input.
const testing_support::TempDir& gameFiles() {
  static const testing_support::TempDir folder;
  static const bool ready = [] {
    std::filesystem::copy(SQUADFIRE_ASSETS_DIR, folder.path(), std::filesystem::copy_options::recursive);
    content::registerGameTypes();
    return true;
  }();
  (void)ready;
  return folder;
}

}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const auto& assets = gameFiles();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The same bytes as both kinds of file: a scene may place the prefab, which may place itself.
  assets.write(std::string("scenes/") + kScene + ".json", bytes);
  assets.write(std::string("scenes/prefabs/") + kPrefab + ".json", bytes);

  // Every input starts as a new installation, so that a run does not depend on the inputs before it.
  testing_support::FreshProfile profile;
  platform::Engine engine(platform::EngineSettings{.assets = platform::Assets(assets.path())});
  content::setUpEngine(engine);
  // No address answers: the SDK's downloads fail at once and fall back to the shipped files.
  engine.setHttpClient(std::make_unique<testing_support::FakeHttpClient>());
  engine.registerScene(kScene, kSceneIndex);
  (void)engine.loadSceneNow(kScene);
  (void)engine.instantiate(kPrefab);
  for (int frame = 0; frame < kFrames; ++frame) engine.runFrame();
  return 0;
}

}  // namespace fuzz_scene
