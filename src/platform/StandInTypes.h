#pragma once

namespace platform {

/// Registers what the outside SDK stand-ins add to the engine: their component types (for scene
/// files) and the bridged Java classes. Call once at game set-up; calling again is harmless.
void registerStandInTypes();

}  // namespace platform
