#pragma once

namespace platform {
class GameObject;
}

/// Moves every widget of `object`'s subtree `dy` reference pixels down: rows copied from one prefab
/// are stacked this way.
void shiftWidgetsDown(platform::GameObject& object, float dy);
