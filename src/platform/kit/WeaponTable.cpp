/*
 * Turns the JSON weapon list into checked WeaponTuning entries, stored at the index equal to their
 * number. Each list entry gets a fresh WeaponTuning and its own EntryReader, which copies fields
 * over and remembers the first problem. The number is read first, because the error label and the
 * duplicate test need it. The common fields come next, since the kind-specific ones depend on kind
 * and reloads. An entry is moved into the table once every check has passed; otherwise one line
 * goes to the log and to errors().
 */
#include "platform/kit/WeaponTable.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"
#include "platform/log/DebugLog.h"

namespace platform::kit {

namespace {

struct KindName {
  const char* name;
  WeaponKind kind;
};
// Names match exactly, case included. The message at the end of EntryReader::kind spells the same
// list out by hand, so a new kind has to be added in both places.
constexpr KindName kKinds[] = {{"pistol", WeaponKind::Pistol},   {"smg", WeaponKind::Smg},
                               {"rifle", WeaponKind::Rifle},     {"shotgun", WeaponKind::Shotgun},
                               {"sniper", WeaponKind::Sniper},   {"machinegun", WeaponKind::MachineGun},
                               {"grenade", WeaponKind::Grenade}, {"rocket", WeaponKind::RocketLauncher}};

// Beyond any sane tuning, and small enough for every field's type.
constexpr double kLargest = 1e9;
// These limits are inclusive: 64 pellets pass, 65 fail.
constexpr double kMostPellets = 64;
constexpr double kMostRounds = 1000;      // in one magazine
constexpr double kMostCarried = 100'000;  // spare rounds

// The whole text must parse, so trailing characters make it no number. A value too big for a
// double, such as 1e999, also yields nullopt and is reported as "must be a number".
std::optional<double> numberOf(const JsonNode& node) {
  if (!node.isNumber()) return std::nullopt;
  const std::string text = node.text().value_or("");
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads one entry's fields; the first problem is kept and the rest of the reads become no-ops.
class EntryReader {
 public:
  explicit EntryReader(JsonNode entry) : entry_(std::move(entry)) {}

  // Positive refuses 0, NotNegative accepts it, and Any leaves just the size limits.
  enum class Rule { Any, NotNegative, Positive };

  // `most` bounds what the game allocates or loops over per shot (pellets, rounds): beyond it one trigger
  // pull could exhaust memory.
  template <class T>
  void number(std::string_view field, T& out, Rule rule, double most = kLargest) {
    if (problem_) return;
    if (!entry_.has(field)) return fail(field, "is missing");
    const auto value = numberOf(entry_.member(field));
    if (!value) return fail(field, "must be a number");
    if (rule == Rule::Positive && !(*value > 0.0)) return fail(field, "must be positive");
    if (rule == Rule::NotNegative && *value < 0.0) return fail(field, "must not be negative");
    // Tests the magnitude, because under Rule::Any a large negative value would pass the upper
    // limit below. It also keeps the cast to int in range: 1e9 is less than 2147483647.
    if (std::abs(*value) > kLargest) return fail(field, "is out of range");
    if (*value > most) return fail(field, "must be at most " + std::to_string(static_cast<long long>(most)));
    if constexpr (std::is_integral_v<T>) {
      // Refuses 2.5 for an int field instead of cutting it to 2; 30.0 is accepted.
      if (*value != std::floor(*value)) return fail(field, "must be a whole number");
    }
    out = static_cast<T>(*value);
  }
  void text(std::string_view field, std::string& out) {
    if (problem_) return;
    const JsonNode node = entry_.member(field);
    if (!node.exists()) return fail(field, "is missing");
    if (!node.isString()) return fail(field, "must be text");
    out = node.text().value_or("");
  }
  void flag(std::string_view field, bool& out) {
    if (problem_) return;
    const JsonNode node = entry_.member(field);
    if (!node.exists()) return fail(field, "is missing");
    if (!node.isBool()) return fail(field, "must be true or false");
    out = node.asBool();
  }
  // Goes through text(), so a missing or non-text kind is reported like other fields. An unknown
  // name leaves `out` at its earlier value and records a problem.
  void kind(WeaponKind& out) {
    std::string name;
    text("kind", name);
    if (problem_) return;
    for (const KindName& k : kKinds) {
      if (name == k.name) {
        out = k.kind;
        return;
      }
    }
    fail("kind", "must be one of pistol, smg, rifle, shotgun, sniper, machinegun, grenade, rocket");
  }
  bool has(std::string_view field) const { return entry_.has(field); }
  // Later problems are dropped, so callers can run all their checks in a row without testing in
  // between, and the report names the first cause.
  void fail(std::string_view field, std::string_view why) {
    if (!problem_) problem_ = "field " + std::string(field) + " " + std::string(why);
  }
  const std::optional<std::string>& problem() const { return problem_; }

 private:
  JsonNode entry_;
  std::optional<std::string> problem_;
};

void readCommon(EntryReader& r, WeaponTuning& w) {
  using Rule = EntryReader::Rule;
  r.text("name", w.name);
  r.kind(w.kind);
  r.number("damage", w.damage, Rule::NotNegative);
  r.number("headMultiplier", w.headMultiplier, Rule::Positive);
  r.number("fireInterval", w.fireInterval, Rule::Positive);
  r.number("magazineSize", w.magazineSize, Rule::Positive, kMostRounds);
  r.number("maxAmmo", w.maxAmmo, Rule::NotNegative, kMostCarried);
  r.number("reloadTime", w.reloadTime, Rule::NotNegative);
  r.number("range", w.range, Rule::Positive);
  r.number("spread", w.spreadDegrees, Rule::NotNegative);
  r.flag("reloads", w.reloads);
  // number() treats an absent field as a problem, so the optional one is asked for first. When it
  // is absent the default of 1 stays and passes the test below.
  if (r.has("mobility")) r.number("mobility", w.mobility, Rule::NotNegative);
  if (w.mobility > 1.0f) r.fail("mobility", "must be 0 to 1");
}

void readKindFields(EntryReader& r, const JsonNode& entry, WeaponTuning& w) {
  using Rule = EntryReader::Rule;
  // readCommon lets reloadTime be 0 for weapons that never reload; with reloads set it must be
  // above 0. This needs both fields read already.
  if (w.reloads && !(w.reloadTime > 0.0f)) r.fail("reloadTime", "must be positive for a weapon that reloads");
  if (w.kind == WeaponKind::Shotgun) r.number("pellets", w.pellets, Rule::Positive, kMostPellets);
  // Guns stop here, so projectile fields written for them are ignored without an error.
  if (w.isHitscan()) return;
  r.number("projectileSpeed", w.projectileSpeed, Rule::Positive);
  r.number("blastRadius", w.blastRadius, Rule::Positive);
  // A grenade must have a fuse, so a missing one is an error. A rocket's is checked just when it
  // is present.
  if (w.kind == WeaponKind::Grenade || entry.has("fuse")) {
    r.number("fuse", w.fuse, Rule::Positive);
  } else {
    // The struct's default fuse is 0, so a rocket without the field needs its flight time limit
    // set here.
    w.fuse = 10.0f;
  }
}

// Kept apart so that selecting a gun by number can never pick up the grenade.
void checkNumberFitsKind(EntryReader& r, const WeaponTuning& w) {
  const bool grenade = w.kind == WeaponKind::Grenade;
  if (grenade && w.number != WeaponTable::kHandGrenade)
    r.fail("number", "must be 18 for the grenade");
  else if (!grenade && w.number == WeaponTable::kHandGrenade)
    r.fail("kind", "must be grenade for number 18");
}

}  // namespace

// sourceName serves just to label the error lines; nothing is opened by that name.
WeaponTable WeaponTable::fromJson(std::string_view text, std::string_view sourceName) {
  WeaponTable table;
  const std::string source(sourceName);
  JsonParseResult parsed = parseJson(text);
  if (!parsed.document) {
    table.fail(source + ": not valid JSON (" + parsed.error + "); no weapons loaded");
    return table;
  }
  const JsonNode list = parsed.document->root().member("weapons");
  if (!list.isArray()) {
    table.fail(source + ": no \"weapons\" list; no weapons loaded");
    return table;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const JsonNode entry = list.at(i);
    WeaponTuning w;
    EntryReader reader(entry);
    // Rule::Any leaves the range to the test below, which has its own message. Until the number is
    // known, the entry can be named just by its place in the list, counted from 1.
    reader.number("number", w.number, EntryReader::Rule::Any);
    if (reader.problem()) {
      table.fail(source + ": entry " + std::to_string(i + 1) + ": " + *reader.problem() + "; entry skipped");
      continue;
    }
    const std::string label = source + ": weapon " + std::to_string(w.number);
    // Must come before weapons_ is indexed: the array has 19 slots, 0 to 18, and slot 0 stays
    // empty so that a weapon's number is its index.
    if (w.number < kFirstNumber || w.number > kLastNumber) {
      table.fail(label + ": field number must be 1 to 18; entry skipped");
      continue;
    }
    // The first accepted entry keeps the number. An entry skipped for an error leaves its slot
    // empty, so a later one with the same number can still load.
    if (table.weapons_[w.number]) {
      table.fail(label + ": field number repeats an earlier entry; entry skipped");
      continue;
    }
    readCommon(reader, w);
    readKindFields(reader, entry, w);
    checkNumberFitsKind(reader, w);
    if (reader.problem()) {
      // The name is added when it was read before the problem arose, to help find the entry in the
      // text.
      table.fail(label + (w.name.empty() ? "" : " \"" + w.name + "\"") + ": " + *reader.problem() +
                 "; entry skipped");
      continue;
    }
    table.weapons_[w.number] = std::move(w);
  }
  return table;
}

// The range test comes first, so any int may be passed. The pointer aims into this table's own
// storage and must not be used after the table is gone.
const WeaponTuning* WeaponTable::find(int number) const {
  if (number < kFirstNumber || number > kLastNumber || !weapons_[number]) return nullptr;
  return &*weapons_[number];
}

int WeaponTable::count() const {
  int n = 0;
  // Slot 0 is visited too but adds nothing, as fromJson refuses numbers below 1.
  for (const auto& w : weapons_) n += w ? 1 : 0;
  return n;
}

void WeaponTable::fail(std::string line) {
  // Logs before the move, which may leave `line` without its text.
  DebugLog::error(line);
  errors_.push_back(std::move(line));
}

}  // namespace platform::kit
