#include "frontend/menu/TopBarScreens.h"

#include "frontend/menu/SettingsPanel.h"
#include "frontend/menu/TopBarGameplay.h"
#include "frontend/shop/CashBundlesScreen.h"
#include "platform/core/GameObject.h"

namespace topbar {

namespace {

bool shown(const platform::Ref<platform::GameObject>& screen) {
  const platform::GameObject* object = screen.get();
  return object && object->activeInHierarchy();
}

}  // namespace

bool closeShownScreen() {
  if (SettingsPanel* settings = SettingsPanel::Instance(); settings && shown(settings->_UIRoot)) {
    settings->Hide();
    return true;
  }
  if (CashBundlesScreen* offers = CashBundlesScreen::Instance(); offers && shown(offers->_UIRoot)) {
    offers->HideCashBundleScreen();
    return true;
  }
  if (TopBarGameplay* bar = TopBarGameplay::Instance(); bar && shown(bar->_ExitPanel)) {
    bar->OnExitNO();
    return true;
  }
  return false;
}

}  // namespace topbar
