#pragma once

#include <chrono>
#include <filesystem>

namespace platform {

/// Moves a damaged database out of the way, keeping it for inspection: `file` becomes
/// "<file>.damaged-<UTC time as YYYYmmddTHHMMSSZ>", with "-2", "-3"... added when that name is taken, and
/// its -wal and -shm files follow it. Returns the new path; throws std::filesystem::filesystem_error.
std::filesystem::path moveDamagedFileAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now);

}  // namespace platform
