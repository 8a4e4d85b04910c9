/*
 * Runs a parsed script against an engine, one line at a time, and stops at the first outcome that
 * is not Ok. Each line passes from execute through dispatch to the function of its verb. Clicks,
 * slides and typed text are queued in deferred_ and performed just before the next engine frame,
 * while calls, field writes and expectations act at once. The verbs wait and frames, like advance,
 * run the frames and move scriptTime_, the point from which the next wait is measured. A queued
 * action remembers its line, so a failure in a later frame is reported where the action was
 * written.
 */
#include "platform/scenario/ScenarioInterpreter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceClock.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scenario/ScenarioPlayerInput.h"
#include "platform/scenario/ScenarioPreferences.h"
#include "platform/scenario/ScenarioValues.h"
#include "platform/text/NumberText.h"
#include "platform/time/Time.h"
#include "platform/touch/TouchControls.h"
#include "platform/trace/Trace.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Widgets.h"

namespace platform {

namespace {

/// Frame times are sums of 1/fps steps: a frame due at exactly the wait's end must not be lost to rounding.
constexpr double kTimeTolerance = 1e-9;

ScenarioOutcome bad(std::string why) {
  return ScenarioOutcome::badScript(std::move(why));
}

/// Why a player could not use `widget` now, or nullopt when they could.
template <class Widget>
std::optional<ScenarioOutcome> unusable(const Widget& widget, const std::string& target) {
  const std::string expected = target + " active in the hierarchy and interactable";
  // The checks run in order and the first that applies becomes the "found" text. Destruction comes
  // first, so nothing more is read from a widget that is on its way out.
  if (widget.isBeingDestroyed()) return ScenarioOutcome::failed(expected, "destroyed");
  if (!widget.gameObject().activeInHierarchy()) return ScenarioOutcome::failed(expected, "inactive");
  if (!widget.enabled()) return ScenarioOutcome::failed(expected, "disabled");
  if (!widget.interactable) return ScenarioOutcome::failed(expected, "not interactable");
  return std::nullopt;
}

template <class Widget>
Widget* widgetOf(const Value& value) {
  // A component target must itself be the widget; its neighbours on the same object are not
  // searched. For a null component the cast gives null as well.
  if (value.kind() == Value::Kind::Component) return dynamic_cast<Widget*>(value.asComponent());
  const GameObject* object = TargetResolver::objectOf(value);
  return object ? object->getComponent<Widget>() : nullptr;
}

/// The component itself, or the first live component of an object whose type has the operation.
Component* componentWithOperation(const Value& value, std::string_view operation) {
  // Returned without looking for the operation. If the type lacks it, invoke reports that by name,
  // which says more than a plain "none".
  if (value.kind() == Value::Kind::Component) return value.asComponent();
  const GameObject* object = TargetResolver::objectOf(value);
  if (!object) return nullptr;
  // The order of the components decides when several have the operation: the first one not being
  // destroyed wins.
  for (const auto& component : object->components())
    if (!component->isBeingDestroyed() && component->typeInfo().operation(operation)) return component.get();
  return nullptr;
}

}  // namespace

// On an engine that has already run, script time starts at the last finished frame: after 3 frames
// that is the frame with index 2. Before the first frame it is 0. The expectations keep references
// to the engine and to targets_, so the engine must outlive the interpreter.
ScenarioInterpreter::ScenarioInterpreter(Engine& engine, double framesPerSecond)
    : engine_(engine),
      framesPerSecond_(framesPerSecond),
      scriptTime_(engine.time().frameCount() == 0 ? 0.0 : frameTime(engine.time().frameCount() - 1)),
      targets_(engine),
      expectations_(engine, targets_) {
  // A script's pointer presses reach the widgets through it, as the window's do.
  engine_.service<PointerInput>();
}

ScenarioResult ScenarioInterpreter::run(const ScenarioScript& script) {
  // A script that did not parse is refused whole, with the parser's line number, before anything
  // touches the engine.
  if (!script.ok()) return {ScenarioOutcome::badScript(script.error), script.errorLine};
  // The trace forgets old lines; the texts the script will look for are kept from now on.
  for (const ScenarioLine& line : script.lines)
    if (line.words.size() == 3 && line.words[0] == "expect" &&
        (line.words[1] == "log" || line.words[1] == "nolog"))
      engine_.trace().watch(line.words[2]);
  // Actions queued by the last lines, with no frame after them, stay in deferred_ until a later
  // advance or run brings one. A script that should see the effect of its click needs a wait or
  // frames line after it.
  for (const ScenarioLine& line : script.lines)
    if (ScenarioResult result = execute(line); !result.ok()) return result;
  return {};
}

ScenarioResult ScenarioInterpreter::execute(const ScenarioLine& line) {
  if (line.words.empty()) return {};
  currentLine_ = line.number;
  // Cleared for each line, so a number left by an earlier failure cannot be blamed for this one.
  failedActionLine_ = 0;
  ScenarioOutcome outcome = dispatch(line.words);
  if (outcome.kind == ScenarioOutcome::Kind::Ok) return {};
  return {std::move(outcome), failedActionLine_ ? failedActionLine_ : line.number};
}

std::uint64_t ScenarioInterpreter::maxFrames() const {
  // The longest wait expressed in frames, rounded to the nearest whole one, so that both ways of
  // passing time share one bound.
  return static_cast<std::uint64_t>(std::llround(kMaxSeconds * framesPerSecond_));
}

ScenarioResult ScenarioInterpreter::advance(double seconds) {
  failedActionLine_ = 0;
  // The command line checks its seconds; other callers get the same bounds.
  const double bounded = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kMaxSeconds) : 0.0;
  // NaN and infinity have become 0 by now, because clamp would let NaN through. A negative time
  // also becomes 0, and a longer one is cut to kMaxSeconds.
  ScenarioOutcome outcome = runUntil(scriptTime_ + bounded);
  return {std::move(outcome), failedActionLine_};
}

ScenarioOutcome ScenarioInterpreter::dispatch(ScenarioWords words) {
  // The two numbers are the least and most words after the verb, and the functions index their
  // words relying on them. Where a verb has several forms, as pref, clock and print do, the counts
  // cover all of them and the function or its helper must tell the forms apart.
  static const std::array<Verb, 19> kVerbs{{
      {"wait", 1, 1, "wait SECONDS", &ScenarioInterpreter::wait},
      {"frames", 1, 1, "frames N", &ScenarioInterpreter::frames},
      {"click", 1, 1, "click TARGET", &ScenarioInterpreter::click},
      {"call", 2, Verb::kAnyCount, "call TARGET OPERATION [ARGUMENT...]", &ScenarioInterpreter::call},
      {"key", 1, 2, "key back, or key down|up|press NAME", &ScenarioInterpreter::key},
      {"pointer", 0, 3, "pointer, or pointer down|up|move X Y", &ScenarioInterpreter::pointer},
      {"look", 2, 2, "look DX DY", &ScenarioInterpreter::look},
      {"tap", 1, 1, "tap TARGET", &ScenarioInterpreter::tap},
      {"touch", 2, 2, "touch NAME down|up", &ScenarioInterpreter::touch},
      {"slide", 2, 2, "slide TARGET VALUE", &ScenarioInterpreter::slide},
      {"type", 2, 2, "type TARGET TEXT", &ScenarioInterpreter::type},
      {"show", 1, 1, "show TARGET", &ScenarioInterpreter::show},
      {"hide", 1, 1, "hide TARGET", &ScenarioInterpreter::hide},
      {"pref", 2, 4, "pref set KEY int|float|text VALUE, or pref delete KEY", &ScenarioInterpreter::pref},
      {"clock", 2, 2, "clock set TIME, or clock advance HOURS", &ScenarioInterpreter::clock},
      {"print", 1, 2, "print TARGET, or print pref KEY", &ScenarioInterpreter::print},
      {"expect", 1, Verb::kAnyCount, "expect SUBJECT ...", &ScenarioInterpreter::expect},
      {"load", 1, 1, "load SCENE", &ScenarioInterpreter::load},
      {"set", 2, 2, "set TARGET.field VALUE", &ScenarioInterpreter::set},
  }};
  // Built-in verbs come first, so a command added by a service cannot replace one of them.
  if (auto outcome = runVerb(*this, kVerbs, words)) return *outcome;
  // The added command receives a copy of the words without its own name, as ScenarioCommand
  // describes.
  if (const ScenarioCommand* added = ScenarioCommands::global().command(words.front()))
    return (*added)(engine_, {words.begin() + 1, words.end()});
  return bad("unknown command " + inQuotes(words.front()));
}

// --- frames ---------------------------------------------------------------------------------------

ScenarioOutcome ScenarioInterpreter::runUntil(double time) {
  // The frame count is also the index of the next frame, so this asks whether that frame is due.
  // One computed at 0.30000000000000004 still belongs to a wait that ends at 0.3. Quitting ends
  // the wait early and still counts as Ok.
  while (!engine_.hasQuit() && frameTime(engine_.time().frameCount()) <= time + kTimeTolerance)
    if (ScenarioOutcome outcome = runFrame(); outcome.kind != ScenarioOutcome::Kind::Ok) return outcome;
  // Set to the time asked for and not to that of the last frame, so fractions are not lost: two
  // waits of half a frame step together run one frame.
  scriptTime_ = time;
  return ScenarioOutcome::ok();
}

ScenarioOutcome ScenarioInterpreter::runFrame() {
  // The queue is emptied before its actions run. Whatever gets queued meanwhile waits for the
  // following frame, and the list being walked does not change. When an action fails, the rest of
  // this batch is dropped and the engine frame is not run.
  const auto actions = std::exchange(deferred_, {});
  for (const DeferredAction& action : actions) {
    if (ScenarioOutcome outcome = action.perform(); outcome.kind != ScenarioOutcome::Kind::Ok) {
      failedActionLine_ = action.line;
      return outcome;
    }
  }
  // Comes after the actions, so this frame already sees what the player did.
  engine_.runFrame();
  return ScenarioOutcome::ok();
}

ScenarioOutcome ScenarioInterpreter::wait(ScenarioWords words) {
  const auto seconds = NumberText::toDouble(words[0]);
  if (!seconds || *seconds < 0 || *seconds > kMaxSeconds)
    return bad(inQuotes(words[0]) + " is not a number of seconds (0 to " + formatFloat(kMaxSeconds) + ")");
  // Counted from script time, which may lie a little after the last frame, and not from that
  // frame.
  return runUntil(scriptTime_ + *seconds);
}

ScenarioOutcome ScenarioInterpreter::frames(ScenarioWords words) {
  const auto count = NumberText::toWhole<std::uint64_t>(words[0]);
  // The bound is the same length of time as the longest wait, so it grows with the frame rate.
  if (!count || *count > maxFrames())
    return bad(inQuotes(words[0]) + " is not a number of frames (0 to " + std::to_string(maxFrames()) + ")");
  // When the engine quits, the remaining frames are skipped and the line still succeeds.
  for (std::uint64_t i = 0; i < *count && !engine_.hasQuit(); ++i)
    if (ScenarioOutcome outcome = runFrame(); outcome.kind != ScenarioOutcome::Kind::Ok) return outcome;
  // Script time catches up with the frames just run; otherwise a following wait would start before
  // them and be partly used up already. The maximum keeps it from going back when an earlier wait
  // ended after the last frame. With no frame run, subtracting 1 from the unsigned count would
  // wrap around, hence the test.
  if (const auto framesRun = engine_.time().frameCount(); framesRun > 0)
    scriptTime_ = std::max(scriptTime_, frameTime(framesRun - 1));
  return ScenarioOutcome::ok();
}

// --- player actions -------------------------------------------------------------------------------

template <class Widget>
ScenarioOutcome ScenarioInterpreter::deferWidgetAction(const std::string& target,
                                                       std::function<void(Widget&)> action) {
  // Target and widget are checked at once, so a wrong line fails where it stands. Ok here means
  // the action was queued, not that it has happened.
  const ResolvedTarget resolved = targets_.resolve(target);
  if (!resolved.ok()) return resolved.outcome;
  Widget* widget = widgetOf<Widget>(resolved.value);
  if (!widget) return ScenarioOutcome::failed(std::string(Widget::kTypeName) + " at " + target, "none");
  if (auto problem = unusable(*widget, target)) return *problem;
  // The widget may change or go before the next frame: check again then.
  Ref<Component> ref(widget->shared_from_this());
  // The closure owns what it needs, a copy of the target text and a Ref to the widget, because it
  // runs after this call has returned. Holding a bare pointer instead would leave it dangling if
  // the widget were swept first.
  deferred_.push_back({currentLine_, [ref, target, action = std::move(action)]() {
                         // The cast holds because the reference was made from a Widget above.
                         auto* live = static_cast<Widget*>(ref.get());
                         if (!live) return ScenarioOutcome::failed(target + " live", "destroyed");
                         if (auto problem = unusable(*live, target)) return *problem;
                         // Reached only when the widget passed the same checks a second time, for
                         // example when no earlier action in the batch has disabled it.
                         action(*live);
                         return ScenarioOutcome::ok();
                       }});
  return ScenarioOutcome::ok();
}

ScenarioOutcome ScenarioInterpreter::click(ScenarioWords words) {
  return deferWidgetAction<Button>(words[0], [](Button& button) { button.press(); });
}

ScenarioOutcome ScenarioInterpreter::slide(ScenarioWords words) {
  // Parsed now and not in the frame, so a malformed number is a script mistake on this line.
  const auto value = NumberText::toFloat(words[1]);
  if (!value) return bad(inQuotes(words[1]) + " is not a number (a finite float)");
  return deferWidgetAction<Slider>(words[0], [value = *value](Slider& slider) { slider.setValue(value); });
}

ScenarioOutcome ScenarioInterpreter::type(ScenarioWords words) {
  // The text is copied into the closure because words is just a view of the line.
  return deferWidgetAction<InputField>(words[0],
                                       [text = words[1]](InputField& field) { field.typeText(text); });
}

ScenarioOutcome ScenarioInterpreter::key(ScenarioWords words) {
  return ScenarioPlayerInput::key(engine_, words);
}

ScenarioOutcome ScenarioInterpreter::pointer(ScenarioWords words) {
  return ScenarioPlayerInput::pointer(engine_, words);
}

ScenarioOutcome ScenarioInterpreter::look(ScenarioWords words) {
  return ScenarioPlayerInput::look(engine_, words);
}

ScenarioOutcome ScenarioInterpreter::tap(ScenarioWords words) {
  return ScenarioPlayerInput::tap(engine_, targets_, words[0]);
}

ScenarioOutcome ScenarioInterpreter::touch(ScenarioWords words) {
  // The verb table checks the number of words but not their content. Past this test, a word other
  // than "down" must be "up".
  if (words[1] != "down" && words[1] != "up") return bad("usage: touch NAME down|up");
  engine_.service<TouchControls>().queue(words[0], words[1] == "down");
  return ScenarioOutcome::ok();
}

// --- at once --------------------------------------------------------------------------------------

ScenarioOutcome ScenarioInterpreter::call(ScenarioWords words) {
  const std::string& target = words[0];
  const std::string& operation = words[1];
  // A bare type name may reach a class-level operation even with no live instance.
  if (target.find_first_of("#@.[") == std::string::npos) {
    // Here the target holds none of the characters # @ . [ and is taken as a type name, so an
    // unregistered one is a script mistake and not a missing object.
    const TypeInfo* typeInfo = TypeRegistry::global().find(target);
    if (!typeInfo) return bad("unknown component type " + inQuotes(target));
    // The first instance may be null; invoke accepts that for a static operation. The first two
    // words, target and operation, are cut off to leave the arguments.
    return invoke(*typeInfo, engine_.findFirst(*typeInfo), operation, words.subspan(2));
  }
  const ResolvedTarget resolved = targets_.resolve(target);
  if (!resolved.ok()) return resolved.outcome;
  // Other targets need a live component that offers the operation, even when the operation is
  // static.
  Component* component = componentWithOperation(resolved.value, operation);
  if (!component)
    return ScenarioOutcome::failed("a component with operation " + operation + " at " + target, "none");
  return invoke(component->typeInfo(), component, operation, words.subspan(2));
}

ScenarioOutcome ScenarioInterpreter::invoke(const TypeInfo& typeInfo, Component* component,
                                            const std::string& name, ScenarioWords arguments) {
  // An unknown operation or arguments that do not convert are script mistakes, while a missing
  // instance is a failed expectation about the running program. The name is looked up first,
  // because the operation itself tells whether an instance is needed.
  const OperationInfo* operation = typeInfo.operation(name);
  if (!operation) return bad(typeInfo.name + " has no operation " + inQuotes(name));
  if (!operation->isStatic && !component) return ScenarioOutcome::failed("a live " + typeInfo.name, "none");
  std::vector<Value> values;
  // An empty text means that all words were converted and the values are ready for the call.
  if (std::string error = convertWords({arguments.begin(), arguments.end()}, *operation, values);
      !error.empty())
    return bad(typeInfo.name + "." + name + ": " + error);
  // A static operation gets null even if an instance was found, so its behaviour cannot depend on
  // which one that was.
  operation->call(operation->isStatic ? nullptr : component, values);
  return ScenarioOutcome::ok();
}

ScenarioOutcome ScenarioInterpreter::setActive(const std::string& target, bool active) {
  const ResolvedTarget resolved = targets_.resolve(target);
  if (!resolved.ok()) return resolved.outcome;
  GameObject* object = TargetResolver::objectOf(resolved.value);
  if (!object) return ScenarioOutcome::failed("an object at " + target, "none");
  // Takes effect at once and not in the next frame, with none of the checks that a player's action
  // has to pass.
  object->setActive(active);
  return ScenarioOutcome::ok();
}

ScenarioOutcome ScenarioInterpreter::pref(ScenarioWords words) {
  return ScenarioPreferences::command(words);
}

ScenarioOutcome ScenarioInterpreter::clock(ScenarioWords words) {
  DeviceClock& deviceClock = engine_.deviceClock();
  if (words[0] == "set") {
    if (!deviceClock.set(words[1], engine_.time().unscaledTime()))
      return bad(inQuotes(words[1]) + " is not an ISO 8601 time with an offset (2026-12-23T10:00:00+01:00)");
    return ScenarioOutcome::ok();
  }
  // With "set" handled above, a first word other than "advance" belongs to neither form.
  if (words[0] != "advance") return bad("usage: clock set TIME, or clock advance HOURS");
  const auto hours = NumberText::toDouble(words[1]);
  if (!hours) return bad(inQuotes(words[1]) + " is not a number of hours");
  // A refusal here means the number was read but the resulting date would leave the range of
  // years.
  if (!deviceClock.advanceHours(*hours))
    return bad("advancing " + inQuotes(words[1]) + " hours leaves the device clock's years (0000 to 9999)");
  return ScenarioOutcome::ok();
}

ScenarioOutcome ScenarioInterpreter::print(ScenarioWords words) {
  // Two words fit only "print pref KEY". A single "print pref" goes on below, where pref is taken
  // as a subject or target like any other word.
  if (words.size() == 2) {
    if (words[0] != "pref") return bad("usage: print TARGET, or print pref KEY");
    engine_.trace().emit("print", "pref " + words[1] + " = " + ScenarioPreferences::describe(words[1]));
    return ScenarioOutcome::ok();
  }
  // Added subjects are asked before targets, so one that shares its name with an object hides that
  // object from print.
  if (const auto* describe = ScenarioCommands::global().print(words[0])) {
    engine_.trace().emit("print", words[0] + " = " + (*describe)(engine_));
    return ScenarioOutcome::ok();
  }
  const ResolvedTarget resolved = targets_.resolve(words[0]);
  // Only a malformed target stops the script. One that merely cannot be found is printed, as in
  // "Door = absent", and the line succeeds, so printing can show that something is missing.
  if (resolved.outcome.kind == ScenarioOutcome::Kind::BadScript) return resolved.outcome;
  engine_.trace().emit("print",
                       words[0] + " = " + (resolved.ok() ? describeForPrint(resolved.value) : "absent"));
  return ScenarioOutcome::ok();
}

ScenarioOutcome ScenarioInterpreter::load(ScenarioWords words) {
  // A negative index means the name is not in the table. Asking first makes a misspelt scene a
  // script mistake and keeps loadScene from being called with it.
  if (engine_.sceneIndexOf(words[0]) < 0)
    return bad("no scene named " + inQuotes(words[0]) + " in the scene table");
  engine_.loadScene(words[0]);
  return ScenarioOutcome::ok();
}

namespace {

/// The word as a value of the field, or the reason it is not one. An enumeration takes a member's name.
std::optional<Value> fieldValue(const FieldInfo& field, const std::string& word, std::string& why) {
  // Member names come before the field's kind: an enumeration is stored as an integer, and its
  // names would fail the whole number test below.
  if (const auto member = memberNumber(field.members, word)) return Value(*member);
  const Value::Kind kind = field.kind;
  switch (kind) {
    case Value::Kind::Bool:
      // Just these two spellings count, so "True" or "1" is refused.
      if (word == "true" || word == "false") return Value(word == "true");
      why = "expected true or false";
      break;
    case Value::Kind::Int:
      if (auto whole = NumberText::toWhole<int>(word)) return Value(*whole);
      why = "expected a whole number " + NumberText::wholeRange<int>();
      break;
    case Value::Kind::Float:
      if (auto real = NumberText::toFloat(word)) return Value(*real);
      why = "expected a number (a finite float)";
      break;
    // Text fields take the word as it stands, so this case cannot fail.
    case Value::Kind::Text: return Value(word);
    // Covers objects, components, lists and bindings, which a single word cannot express here.
    default:
      why = "a " + std::string(valueKindName(kind)) +
            " field cannot be set from a scenario (numbers, true/false, text)";
  }
  return std::nullopt;
}

}  // namespace

ScenarioOutcome ScenarioInterpreter::set(ScenarioWords words) {
  const std::string& target = words[0];
  // The last dot separates the field, so "A.B.c" means field c of the target A.B. A dot at either
  // end would leave an empty owner or field name and is refused.
  const auto dot = target.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
    return bad("set takes TARGET.field VALUE, not " + inQuotes(target));
  std::string why;
  // The whole target is first tried as a static field, which can be written with no live
  // component. Only if there is none is the part before the dot resolved as an owner.
  if (const FieldInfo* shared = TargetResolver::staticField(target)) {
    const auto value = fieldValue(*shared, words[1], why);
    if (!value) return bad(target + ": " + why);
    if (std::string error = shared->writeStatic(*value); !error.empty()) return bad(target + ": " + error);
    return ScenarioOutcome::ok();
  }
  const ResolvedTarget owner = targets_.resolve(target.substr(0, dot));
  if (!owner.ok()) return owner.outcome;
  const std::string fieldName = target.substr(dot + 1);
  Component* component = TargetResolver::componentWithField(owner.value, fieldName);
  if (!component)
    return ScenarioOutcome::failed("a component with field " + fieldName + " at " + target.substr(0, dot),
                                   "none");
  // The search above returns just the component, so the field's description, which gives its kind
  // and member names, is fetched from its type.
  const FieldInfo* field = component->typeInfo().field(fieldName);
  if (!field) return bad(std::string(component->typeName()) + " has no field " + inQuotes(fieldName));
  const auto value = fieldValue(*field, words[1], why);
  if (!value) return bad(target + ": " + why);
  // A word can fit the field's kind and still be refused when it is written, such as a number that
  // is no member of a named enumeration. That error is reported as a script mistake too.
  if (std::string error = field->set(*component, *value); !error.empty()) return bad(target + ": " + error);
  return ScenarioOutcome::ok();
}

}  // namespace platform
