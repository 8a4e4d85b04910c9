#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Named options given at launch ("config-server" -> URL, "scenario" -> "true"), read by the services
/// that honour them. Absent options read as the caller's default.
class LaunchOptions {
 public:
  void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
  std::string get(std::string_view name, std::string_view fallback = "") const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string(fallback) : found->second;
  }
  bool has(std::string_view name) const { return values_.find(name) != values_.end(); }
  bool flag(std::string_view name) const { return get(name) == "true"; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
