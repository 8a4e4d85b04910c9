/*
 * Converts the ad enums to their text names and back. Each enum has one table of value and name
 * pairs, and both directions scan that same table, so a name that is printed also parses back to
 * its value. A new enum member needs a row here and a larger table size; without the row it prints
 * as "unknown" and no text parses to it.
 */
#include "platform/ads/AdTypes.h"

#include <array>
#include <utility>

namespace platform {
namespace {

template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

constexpr NameTable<AdNetwork, 3> kNetworkNames{
    {{AdNetwork::Admob, "admob"}, {AdNetwork::Vexa, "vexa"}, {AdNetwork::KestoAds, "kestoads"}}};
constexpr NameTable<AdKind, 3> kKindNames{
    {{AdKind::Interstitial, "interstitial"}, {AdKind::Rewarded, "rewarded"}, {AdKind::Banner, "banner"}}};
constexpr NameTable<AdEnd, 3> kEndNames{
    {{AdEnd::Completed, "completed"}, {AdEnd::Skipped, "skipped"}, {AdEnd::Failed, "failed"}}};

template <class E, std::size_t N>
std::string_view nameIn(const NameTable<E, N>& table, E value) {
  for (const auto& [member, name] : table) {
    if (member == value) return name;
  }
  return "unknown";
}

// Matches the whole text exactly, case included: "banner" gives AdKind::Banner, while "Banner" or
// an empty text gives nullopt.
template <class E, std::size_t N>
std::optional<E> parseIn(const NameTable<E, N>& table, std::string_view text) {
  for (const auto& [member, name] : table) {
    if (name == text) return member;
  }
  return std::nullopt;
}

}  // namespace

std::string_view adNetworkName(AdNetwork network) {
  return nameIn(kNetworkNames, network);
}
std::string_view adKindName(AdKind kind) {
  return nameIn(kKindNames, kind);
}
std::string_view adEndName(AdEnd end) {
  return nameIn(kEndNames, end);
}

std::optional<AdNetwork> parseAdNetwork(std::string_view name) {
  return parseIn(kNetworkNames, name);
}
std::optional<AdKind> parseAdKind(std::string_view name) {
  return parseIn(kKindNames, name);
}
std::optional<AdEnd> parseAdEnd(std::string_view name) {
  return parseIn(kEndNames, name);
}

}  // namespace platform
