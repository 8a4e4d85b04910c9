/*
 * Keeps the JSON keys the analytics reader looks up, and the shipped file's name, in one place.
 */
#pragma once

/// The analytics file's vocabulary and the shipped fallback's name.
struct KestoAnalyticConstants {
  static constexpr const char* FILE_PATH_AnalyticData = "AnalyticsData";
  static constexpr const char* KEY_AnalyticsEnabled = "AnalyticsEnabled";
  static constexpr const char* KEY_DebugMode = "DebugMode";
  static constexpr const char* KEY_AnalyticsIDs = "AnalyticsIDs";
  // Looked up inside the KEY_AnalyticsIDs object, not at the root.
  static constexpr const char* KEY_FlurryID = "FlurryID";
  static constexpr const char* KEY_OneSignalID = "OneSignalID";
};
