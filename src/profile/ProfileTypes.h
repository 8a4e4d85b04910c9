#pragma once

/// Registers the component types of the profile and start-up for scene files.
void registerProfileTypes();
