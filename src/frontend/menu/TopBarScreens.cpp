/*
 * Closes at most one overlay per call, tried in a fixed order: settings, coin offers, exit
 * question. A screen with no live instance is skipped, and false tells the caller that none was
 * showing.
 */
#include "frontend/menu/TopBarScreens.h"

#include "frontend/menu/SettingsPanel.h"
#include "frontend/menu/TopBarGameplay.h"
#include "frontend/shop/CashBundlesScreen.h"
#include "sdk/Guarded.h"

namespace topbar {

bool closeShownScreen() {
  if (SettingsPanel* settings = SettingsPanel::Instance(); settings && guarded::isActive(settings->_UIRoot)) {
    settings->Hide();
    return true;
  }
  if (CashBundlesScreen* offers = CashBundlesScreen::Instance();
      offers && guarded::isActive(offers->_UIRoot)) {
    offers->HideCashBundleScreen();
    return true;
  }
  if (TopBarGameplay* bar = TopBarGameplay::Instance(); bar && guarded::isActive(bar->_ExitPanel)) {
    bar->OnExitNO();
    return true;
  }
  return false;
}

}  // namespace topbar
