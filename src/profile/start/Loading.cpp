/*
 * Fills a loading screen with one random background and one random tip when the component starts.
 * The two picks are independent: if one has an empty list or no widget, it logs an error and the
 * other still runs.
 */
#include "profile/start/Loading.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/log/DebugLog.h"

void Loading::reflect(platform::TypeBuilder<Loading>& type) {
  type.field("loadingBackGrounds", &Loading::loadingBackGrounds)
      .field("loadingImageComponent", &Loading::loadingImageComponent)
      .field("TextforTips", &Loading::TextforTips)
      .field("AllTips", &Loading::AllTips);
}

void Loading::start() {
  showBackground();
  showTip();
}

// With nothing to pick from or nowhere to show it, the widget keeps what the scene gave it.
void Loading::showBackground() {
  if (loadingBackGrounds.empty() || !loadingImageComponent) {
    platform::DebugLog::error("Loading on '" + gameObject().name() +
                              "': loadingBackGrounds is empty or loadingImageComponent is not set");
    return;
  }
  // The size is passed as the upper bound, so the index stays valid only because range leaves that
  // bound out: three backgrounds give 0, 1 or 2.
  const int pick = engine().random().range(0, static_cast<int>(loadingBackGrounds.size()));
  loadingImageComponent->sprite = loadingBackGrounds[static_cast<std::size_t>(pick)];
}

void Loading::showTip() {
  if (AllTips.empty() || !TextforTips) {
    platform::DebugLog::error("Loading on '" + gameObject().name() +
                              "': AllTips is empty or TextforTips is not set");
    return;
  }
  // Drawn separately from the background, so a tip is not tied to a picture.
  const int pick = engine().random().range(0, static_cast<int>(AllTips.size()));
  TextforTips->text = AllTips[static_cast<std::size_t>(pick)];
}
