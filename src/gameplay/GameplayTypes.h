#pragma once

/// Registers the chapter scenes' component types with the type registry.
void registerGameplayTypes();
