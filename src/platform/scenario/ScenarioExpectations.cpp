/*
 * Compares the engine's present state with what an `expect` line asks for. The subject picks a
 * check from a table, or failing that one that a service has added. Checks that name a target
 * resolve it first and hand a failed resolution back unchanged. The outcome keeps two cases apart:
 * Failed says what was expected and what was found, while BadScript means the line itself is
 * wrong.
 */
#include "platform/scenario/ScenarioExpectations.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scenario/ScenarioPreferences.h"
#include "platform/scenario/ScenarioValues.h"
#include "platform/scenario/TargetResolver.h"
#include "platform/scene/Scene.h"
#include "platform/text/NumberText.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace platform {

ScenarioOutcome ScenarioExpectations::check(ScenarioWords words) {
  using Verb = ScenarioVerb<ScenarioExpectations>;
  // The two numbers are the least and most words after the subject. The checks index words[0] and
  // words[1] on the strength of them, so a new row must demand as many words as its check reads,
  // and the array size must grow with it.
  static const std::array<Verb, 12> kVerbs{{
      {"scene", 1, 1, "expect scene NAME", &ScenarioExpectations::scene},
      {"active", 1, 1, "expect active TARGET", &ScenarioExpectations::active},
      {"inactive", 1, 1, "expect inactive TARGET", &ScenarioExpectations::inactive},
      {"interactable", 1, 1, "expect interactable TARGET", &ScenarioExpectations::interactable},
      {"notinteractable", 1, 1, "expect notinteractable TARGET", &ScenarioExpectations::notInteractable},
      {"text", 2, 2, "expect text TARGET TEXT", &ScenarioExpectations::text},
      {"pref", 2, 2, "expect pref KEY VALUE", &ScenarioExpectations::pref},
      {"field", 2, 2, "expect field TARGET VALUE", &ScenarioExpectations::field},
      {"timescale", 1, 1, "expect timescale V", &ScenarioExpectations::timescale},
      {"cursor", 1, 1, "expect cursor locked|free", &ScenarioExpectations::cursor},
      {"log", 1, 1, "expect log TEXT (quote a text with spaces)", &ScenarioExpectations::log},
      {"nolog", 1, 1, "expect nolog TEXT (quote a text with spaces)", &ScenarioExpectations::nolog},
  }};
  if (words.empty()) return ScenarioOutcome::badScript("usage: expect SUBJECT ...");
  // Built-in subjects are tried first, so an added expectation of the same name is not reached.
  if (auto outcome = runVerb(*this, kVerbs, words)) return *outcome;
  if (const ScenarioCommand* added = ScenarioCommands::global().expectation(words.front()))
    return (*added)(engine_, {words.begin() + 1, words.end()});
  return ScenarioOutcome::badScript("unknown expectation " + inQuotes(words.front()));
}

ScenarioOutcome ScenarioExpectations::cursor(ScenarioWords words) {
  // The word is checked before the state, so a misspelt one is a script mistake and not a failed
  // expectation.
  if (words[0] != "locked" && words[0] != "free")
    return ScenarioOutcome::badScript("usage: expect cursor locked|free");
  const char* actual = engine_.input().cursorLocked() ? "locked" : "free";
  if (words[0] == actual) return ScenarioOutcome::ok();
  return ScenarioOutcome::failed("the cursor " + words[0], actual);
}

ScenarioOutcome ScenarioExpectations::scene(ScenarioWords words) {
  const std::string& name = engine_.activeScene().name();
  if (name == words[0]) return ScenarioOutcome::ok();
  return ScenarioOutcome::failed("scene " + words[0], name.empty() ? "none" : name);
}

ScenarioOutcome ScenarioExpectations::activity(const std::string& target, bool expected) {
  const ResolvedTarget resolved = targets_.resolve(target);
  if (!resolved.ok()) return resolved.outcome;
  const char* wanted = expected ? " active" : " inactive";
  const GameObject* object = TargetResolver::objectOf(resolved.value);
  // A target without an object fails both "active" and "inactive": being absent does not count as
  // being inactive.
  if (!object) return ScenarioOutcome::failed(target + wanted, "no object");
  if (object->activeInHierarchy() == expected) return ScenarioOutcome::ok();
  return ScenarioOutcome::failed(target + wanted, expected ? "inactive" : "active");
}

ScenarioOutcome ScenarioExpectations::interactability(const std::string& target, bool expected) {
  const ResolvedTarget resolved = targets_.resolve(target);
  if (!resolved.ok()) return resolved.outcome;
  const char* wanted = expected ? " interactable" : " not interactable";
  // The flag is found by its field name through reflection, so no widget class is named here and a
  // new widget type needs no change.
  const Component* widget = TargetResolver::componentWithField(resolved.value, "interactable");
  const FieldInfo* flag = widget ? widget->typeInfo().field("interactable") : nullptr;
  // The kind is tested because asBool throws on a value of another kind.
  if (!flag || flag->kind != Value::Kind::Bool)
    return ScenarioOutcome::failed(target + wanted, "no interactable widget");
  // Just the flag is compared. Unlike a click, this does not ask whether the component is enabled
  // or its object active.
  const bool actual = flag->get(*widget).asBool();
  if (actual == expected) return ScenarioOutcome::ok();
  return ScenarioOutcome::failed(target + wanted, actual ? "interactable" : "not interactable");
}

ScenarioOutcome ScenarioExpectations::text(ScenarioWords words) {
  const ResolvedTarget resolved = targets_.resolve(words[0]);
  if (!resolved.ok()) return resolved.outcome;
  const auto actual = textOf(resolved.value);
  // A target without text matches no word, not even an empty one, because an empty optional is
  // unequal to every string.
  if (actual == words[1]) return ScenarioOutcome::ok();
  return ScenarioOutcome::failed("text " + inQuotes(words[1]) + " on " + words[0],
                                 actual ? inQuotes(*actual) : "no text");
}

ScenarioOutcome ScenarioExpectations::pref(ScenarioWords words) {
  return ScenarioPreferences::expect(words[0], words[1]);
}

ScenarioOutcome ScenarioExpectations::field(ScenarioWords words) {
  const ResolvedTarget resolved = targets_.resolve(words[0]);
  if (!resolved.ok()) return resolved.outcome;
  // A word that names an enumeration member is compared by number: if the word stands for 1, a
  // field holding 1 passes and one holding 0 fails. Targets that resolve to no field have no
  // member names.
  const auto member = resolved.field ? memberNumber(resolved.field->members, words[1]) : std::nullopt;
  if (member && resolved.value.kind() == Value::Kind::Int && resolved.value.asInt() == *member)
    return ScenarioOutcome::ok();
  // Tried only for words that are not member names, so a member whose number differs cannot pass
  // as a plain value.
  if (!member && valueMatches(resolved.value, words[1])) return ScenarioOutcome::ok();
  return ScenarioOutcome::failed(words[0] + " = " + words[1], resolved.value.toString());
}

ScenarioOutcome ScenarioExpectations::timescale(ScenarioWords words) {
  const auto expected = NumberText::toFloat(words[0]);
  if (!expected) return ScenarioOutcome::badScript(inQuotes(words[0]) + " is not a number (a finite float)");
  const float actual = engine_.time().timeScale();
  // Compared with nearlyEqual, which leaves room for float rounding between the script's decimal
  // and the engine's value.
  if (nearlyEqual(*expected, actual)) return ScenarioOutcome::ok();
  return ScenarioOutcome::failed("timescale " + words[0], formatFloat(actual));
}

std::string ScenarioExpectations::forgotten() const {
  return "only the last " + std::to_string(Trace::kRecentEvents) + " of " +
         std::to_string(engine_.trace().emitted()) + " lines are kept";
}

ScenarioOutcome ScenarioExpectations::log(ScenarioWords words) {
  const TraceMatch match = engine_.trace().find(words[0]);
  // One matching line is proof enough, even if others were forgotten. Whether the search was
  // certain matters only when nothing is found, and then it just extends the message.
  if (match.line) return ScenarioOutcome::ok();
  return ScenarioOutcome::failed("a trace line containing " + inQuotes(words[0]),
                                 match.certain ? "none" : "none, but " + forgotten());
}

ScenarioOutcome ScenarioExpectations::nolog(ScenarioWords words) {
  const TraceMatch match = engine_.trace().find(words[0]);
  const std::string expected = "no trace line containing " + inQuotes(words[0]);
  // A match is looked at before certainty, since one line found disproves the expectation whatever
  // else has been dropped.
  if (match.line) return ScenarioOutcome::failed(expected, inQuotes(*match.line));
  // Passing on lines nobody searched would hide what they held.
  if (!match.certain) return ScenarioOutcome::failed(expected, "no answer: " + forgotten());
  return ScenarioOutcome::ok();
}

}  // namespace platform
