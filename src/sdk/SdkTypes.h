#pragma once

/// Registers every SDK component type for scene files, and the outside SDK stand-ins the SDK's prefab
/// uses. Calling again is harmless.
void registerSdkTypes();
