#pragma once

/// Registers the component types of the shared screens (menus, rewards, shop, social, the top bar).
void registerScreenTypes();
