/*
 * Turns a show result into its text, with "Unknown" for a value outside the enum's members.
 */
#include "platform/ads/VexaAdsListener.h"

namespace platform {

std::string_view vexaShowResultName(VexaShowResult result) {
  switch (result) {
    case VexaShowResult::Failed: return "Failed";
    case VexaShowResult::Skipped: return "Skipped";
    case VexaShowResult::Finished: return "Finished";
  }
  return "Unknown";
}

}  // namespace platform
