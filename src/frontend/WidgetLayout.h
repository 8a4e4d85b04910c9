#pragma once

namespace platform {
class GameObject;
}

/// Moves every widget of `object`'s subtree `dy` reference pixels down: rows copied from one prefab
/// are stacked this way.
void shiftWidgetsDown(platform::GameObject& object, float dy);
/// The same, `dx` to the right as well: rows laid out in columns.
void shiftWidgets(platform::GameObject& object, float dx, float dy);
