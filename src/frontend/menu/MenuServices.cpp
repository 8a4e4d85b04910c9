/*
 * Passes menu requests on to the live top bar; when there is none, both functions do nothing, so
 * callers need no check.
 */
#include "frontend/menu/MenuServices.h"

#include "frontend/menu/TopBarGameplay.h"

namespace menu {

void hideTopBar() {
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) bar->HideTopBar();
}

void setTopBarShortcuts(bool shown) {
  if (TopBarGameplay* bar = TopBarGameplay::Instance()) {
    bar->MoreGameBtnStatus(shown);
    bar->WatchVideoBtnStatus(shown);
  }
}

}  // namespace menu
