/*
 * Keeps one tab of a row selected. Buttons subscribe at start, and a click reaches OnTabSelected,
 * which moves the highlight, refills the ranking list and swaps the content objects. The tab's
 * sibling index drives the last two, so the order of the buttons must match both the ranking's tab
 * numbers and objectsToSwap.
 */
#include "frontend/social/TabGroup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "frontend/social/RankingManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"

namespace {

void setHighlight(const TabButton& tab, bool shown) {
  const auto& children = tab.gameObject().children();
  if (!children.empty()) children.front()->setActive(shown);
}

}  // namespace

void TabGroup::reflect(platform::TypeBuilder<TabGroup>& type) {
  type.field("tabButtons", &TabGroup::tabButtons)
      .field("objectsToSwap", &TabGroup::objectsToSwap)
      .field("selectedTab", &TabGroup::selectedTab)
      .field("rankingManager", &TabGroup::rankingManager)
      .field("tabselected", &TabGroup::tabselected)
      .field("tabIdle", &TabGroup::tabIdle);
}

void TabGroup::Subscribe(TabButton& tab) {
  // tabButtons is also a reflected field, so a tab may be listed before it subscribes; the check
  // keeps it to one entry.
  const bool listed = std::any_of(tabButtons.begin(), tabButtons.end(),
                                  [&tab](const platform::Ref<TabButton>& entry) { return entry == &tab; });
  if (!listed) tabButtons.push_back(std::static_pointer_cast<TabButton>(tab.shared_from_this()));
}

void TabGroup::OnTabSelected(TabButton& tab) {
  // The highlights are cleared before the tapped tab is lit, so tapping the selected tab again
  // leaves it lit.
  for (const auto& entry : tabButtons)
    if (const TabButton* registered = entry.get()) setHighlight(*registered, false);
  setHighlight(tab, true);
  selectedTab = std::static_pointer_cast<TabButton>(tab.shared_from_this());
  const int index = tab.gameObject().siblingIndex();
  platform::DebugLog::info("Tab Index : " + std::to_string(index));
  if (RankingManager* ranking = rankingManager.get()) ranking->RefreshDisplay(index);
  // An index past the end hides all the objects: with three of them, index 2 shows the last and
  // index 3 none.
  for (std::size_t i = 0; i < objectsToSwap.size(); ++i)
    if (objectsToSwap[i]) objectsToSwap[i]->setActive(static_cast<int>(i) == index);
}

void TabButton::reflect(platform::TypeBuilder<TabButton>& type) {
  type.field("tabGroup", &TabButton::tabGroup)
      .field("background", &TabButton::background)
      .operation("OnPointerClick", &TabButton::OnPointerClick);
}

void TabButton::start() {
  if (TabGroup* group = tabGroup.get()) group->Subscribe(*this);
  if (auto* image = getComponent<platform::Image>())
    background = std::static_pointer_cast<platform::Image>(image->shared_from_this());
}

void TabButton::OnPointerClick() {
  if (TabGroup* group = tabGroup.get()) group->OnTabSelected(*this);
}
