/*
 * Switches scene objects by two lists; an object named in both ends up active, because Apply runs
 * the show list last.
 */
#include "frontend/menu/PanelSwitch.h"

#include "frontend/menu/MenuServices.h"

void PanelSwitch::reflect(platform::TypeBuilder<PanelSwitch>& type) {
  type.field("hide", &PanelSwitch::hide)
      .field("show", &PanelSwitch::show)
      .operation("Apply", &PanelSwitch::Apply);
}

void PanelSwitch::Apply() {
  for (const auto& object : hide) menu::setActive(object, false);
  for (const auto& object : show) menu::setActive(object, true);
}
