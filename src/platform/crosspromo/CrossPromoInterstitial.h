#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineService.h"

namespace platform {

class Engine;

/// The house interstitial (network "kestoads"), one per engine. It loads itself when first used and
/// again after every close; a failed load is tried again the next time the game asks isLoaded().
/// Its events carry a text: loaded and opening describe the ad, closed tells how it ended.
class CrossPromoInterstitial : public EngineService {
 public:
  using Listener = std::function<void(const std::string& text)>;
  using ListenerId = std::uint64_t;

  explicit CrossPromoInterstitial(Engine& engine);

  /// The running engine's house interstitial; null when no engine runs.
  static CrossPromoInterstitial* Instance();

  bool isLoaded();
  /// Shows the loaded ad; false (logged) when none is loaded or another ad is on screen.
  bool Show();

  ListenerId addOnLoaded(Listener listener);
  ListenerId addOnOpening(Listener listener);
  ListenerId addOnClosed(Listener listener);
  /// Removes a listener added with any of the three; unknown ids are ignored.
  void removeListener(ListenerId id);

 private:
  enum class Event { Loaded, Opening, Closed };
  struct Entry {
    ListenerId id;
    Event event;
    Listener listener;
  };

  void load();
  void loadFinished(bool filled);
  void closed(const std::string& how);
  ListenerId add(Event event, Listener listener);
  void notify(Event event, const std::string& text);

  Engine& engine_;
  bool loaded_ = false;
  bool loading_ = false;
  std::vector<Entry> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace platform
