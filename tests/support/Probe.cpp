/*
 * Defines the one journal pointer shared by every Probe; null means no recording.
 */
#include "support/Probe.h"

namespace testing_support {
std::vector<std::string>* Probe::journal = nullptr;
}
