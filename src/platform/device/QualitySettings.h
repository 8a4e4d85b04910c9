#pragma once

namespace platform {

/// Graphics quality levels, lowest first.
class QualitySettings {
 public:
  static constexpr int kLevelCount = 3;

  int level() const { return level_; }
  /// Levels outside the range are clamped.
  void setLevel(int level) { level_ = level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level); }

 private:
  int level_ = kLevelCount - 1;
};

}  // namespace platform
