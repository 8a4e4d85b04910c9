#pragma once

namespace platform {

/// Registers the engine's own component types (widgets, audio sources, animators...) for scene files.
void registerEngineTypes();

}  // namespace platform
