/*
 * Runs short scripts on a real engine and checks how they end: the kind of outcome, the line at
 * fault and the message. Many tests are tables of scripts, and each row gets a fresh engine with a
 * simulated clock, fixture scenes and a preference store. Parsed words go to the interpreter,
 * which runs frames, queues player actions for the next frame and reads fields by reflection. Two
 * small components give the scripts something to act on and to read. A failed expectation and a
 * mistake in the script are different kinds of outcome.
 */
#include <gtest/gtest.h>

#include "platform/EngineTypes.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceClock.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scenario/ScenarioInterpreter.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/SimulatedFrameClock.h"
#include "platform/time/Time.h"
#include "platform/touch/TouchControls.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Widgets.h"
#include "support/Fixtures.h"

namespace platform {
namespace {
// Scripts give its members by name or number. The unnamed namespace closes right after it because
// EnumNames has to be specialised outside, in platform itself.
enum class Pace { Slow = 0, Steady = 1, Fast = 2 };
}  // namespace

template <>
struct EnumNames<Pace> {
  static constexpr bool kDefined = true;
  // The array length is written out and has to follow the enum: a spare slot would hold an empty
  // name with the value 0.
  static constexpr std::array<std::pair<std::string_view, Pace>, 3> kMembers{
      {{"Slow", Pace::Slow}, {"Steady", Pace::Steady}, {"Fast", Pace::Fast}}};
};

namespace {

/// Loads its `next` scene `seconds` after it starts, as a splash screen does.
class Countdown : public Component {
  SF_COMPONENT(Countdown)

 public:
  std::string next;
  float seconds = 7;
  float total = 0;
  Pace pace = Pace::Slow;
  // Static, so it can be set and read with no Countdown alive. It also keeps its value from one
  // Rig to the next, so a test must not count on the starting value.
  static int rank;

  // Scripts reach fields and operations by the names given here. The static field and the static
  // operation are registered in the same way as the others.
  static void reflect(TypeBuilder<Countdown>& type) {
    type.field("next", &Countdown::next)
        .field("seconds", &Countdown::seconds)
        .field("total", &Countdown::total)
        .field("pace", &Countdown::pace)
        .field("rank", &Countdown::rank)
        .operation("Load", &Countdown::Load)
        .operation("Add", &Countdown::Add)
        .operation("SetRank", &Countdown::SetRank)
        .operation("SetPace", &Countdown::SetPace)
        .operation("Quit", &Countdown::Quit);
  }
  // Schedules Load by its registered name; in the Launch scene that puts the change to Menu at 7
  // s.
  void start() override { invoke("Load", seconds); }
  void Load() { engine().loadScene(next); }
  // One int and one float parameter, so each word of a script call is converted by its own rule:
  // the words 2 and 0.5 add 2.5 to total.
  void Add(int whole, float part) { total += static_cast<float>(whole) + part; }
  static void SetRank(int value) { rank = value; }
  void SetPace(Pace value) { pace = value; }
  void Quit() { engine().application().quit(); }
};
int Countdown::rank = 0;

/// Notes, in its update, what the frame's hooks see.
class Watcher : public Component {
  SF_COMPONENT(Watcher)

 public:
  // The Launch fixture points this at the Volume slider; while it is unset, update writes -1 to
  // seen.
  Ref<Slider> slider;
  float seen = -1;
  bool backKey = false;
  bool pointer = false;
  bool fire = false;

  static void reflect(TypeBuilder<Watcher>& type) {
    type.field("slider", &Watcher::slider)
        .field("seen", &Watcher::seen)
        .field("backKey", &Watcher::backKey)
        .field("pointer", &Watcher::pointer)
        .field("fire", &Watcher::fire);
  }
  // Overwrites the notes in each frame, so a script reads what the latest frame saw. An action
  // shows here just when it was applied before the update.
  void update() override {
    seen = slider ? slider->value : -1;
    backKey = engine().input().backKeyDown();
    pointer = engine().input().pointerDown();
    fire = engine().service<TouchControls>().held("Fire");
  }
};

/// An engine on the scenario fixture scenes, a memory-only profile and an interpreter.
struct Rig {
  // The clock and the interpreter get the same frame rate, and the two must agree for a wait to
  // run the right number of frames.
  explicit Rig(const char* firstScene = "Launch", double framesPerSecond = 60)
      : engine(EngineSettings{.clock = std::make_unique<SimulatedFrameClock>(framesPerSecond),
                              .assets = Assets(testing_support::fixturesDir() / "scenario")}),
        interpreter(engine, framesPerSecond) {
    // The component types have to be registered before loadSceneNow below, since the scene's
    // components are made from them.
    registerEngineTypes();
    TypeRegistry::global().add<Countdown>();
    TypeRegistry::global().add<Watcher>();
    // The store is installed by address, so the destructor has to take it out before the member
    // dies.
    PreferenceStore::install(&store);
    engine.registerScene("Launch", 0);
    engine.registerScene("Menu", 1);
    // A failed load is kept as text, empty on success; expectOutcomes checks it before it runs a
    // script.
    loadError = engine.loadSceneNow(firstScene);
  }
  ~Rig() { PreferenceStore::install(nullptr); }

  ScenarioResult run(const std::string& text) { return interpreter.run(ScenarioScript::parse(text)); }
  // Keeps the details of print events alone, because scene changes and other events share the
  // trace.
  std::vector<std::string> printed() {
    std::vector<std::string> lines;
    for (const TraceEvent& event : engine.trace().events())
      if (event.kind == "print") lines.push_back(event.details);
    return lines;
  }

  // The order of these members counts. The interpreter is built from the engine and so comes after
  // it; on destruction the interpreter goes first, then the engine, then the store.
  PreferenceStore store;
  Engine engine;
  ScenarioInterpreter interpreter;
  std::string loadError;
};

using Kind = ScenarioOutcome::Kind;

/// A script and how it should end: the kind, the line at fault and a part of the message.
struct ScriptCase {
  const char* script;
  Kind kind;
  // 0 when the script runs to its end. Otherwise lines count from 1, with blank lines and comment
  // lines included.
  int line;
  // An empty text matches any message, because find then returns 0.
  const char* message;
};

// Each case has its own Rig, so frames, fields and preferences do not carry over to the next;
// static fields do.
void expectOutcomes(const std::vector<ScriptCase>& cases, const char* firstScene = "Launch") {
  for (const ScriptCase& c : cases) {
    Rig rig(firstScene);
    // A failed assertion returns from this helper, not from the test, so the remaining cases are
    // skipped while the test goes on.
    ASSERT_EQ(rig.loadError, "");
    const ScenarioResult result = rig.run(c.script);
    EXPECT_EQ(result.outcome.kind, c.kind) << c.script << "\n-> " << result.outcome.message;
    EXPECT_EQ(result.line, c.line) << c.script;
    EXPECT_NE(result.outcome.message.find(c.message), std::string::npos)
        << c.script << "\n-> " << result.outcome.message;
  }
}

TEST(ScenarioInterpreterTest, WaitRunsEveryFrameDueUpToTheScriptClock) {
  // The first frame falls at 0 s, and a frame due exactly at the end of a wait still runs, so wait
  // 7 at 60 fps gives 7 * 60 + 1 = 421 frames. Waits add up without rounding: 0.01 s covers just
  // the frame at 0 s, and 0.02 s also the one at 1/60 s. After frames 3 the script clock stands at
  // the third frame, 2/60 s; one more second ends at 62/60 s, which is the 63rd frame.
  const std::tuple<const char*, double, std::uint64_t> cases[] = {
      {"wait 7", 60, 421},
      {"wait 0", 60, 1},
      {"frames 3", 60, 3},
      {"frames 3\nwait 1", 60, 63},
      {"wait 0.5\nwait 0.5", 60, 61},
      {"wait 1\nframes 0", 60, 61},
      {"frames 0", 60, 0},
      {"wait 1", 30, 31},
      {"wait 0.01\nwait 0.01", 60, 2},
  };
  for (const auto& [script, framesPerSecond, frames] : cases) {
    Rig rig("Launch", framesPerSecond);
    ASSERT_TRUE(rig.run(script).ok()) << script;
    EXPECT_EQ(rig.engine.time().frameCount(), frames) << script << " at " << framesPerSecond << " fps";
  }
}

TEST(ScenarioInterpreterTest, ALoadDueAtSevenSecondsHasTakenEffectAfterWaitSeven) {
  // At 60 fps the last frame up to 6.99 s is the one at 419/60, about 6.983 s. The next falls at 7
  // s, where the load is due, so a single frame separates Launch from Menu.
  expectOutcomes({
      {"wait 7\nexpect scene Menu", Kind::Ok, 0, ""},
      {"wait 6.99\nexpect scene Launch\nframes 1\nexpect scene Menu", Kind::Ok, 0, ""},
      {"wait 6.99\nexpect scene Menu", Kind::Failed, 2, "expected scene Menu found Launch"},
  });
}

TEST(ScenarioInterpreterTest, PlayerActionsTakeEffectInTheNextFrameBeforeItsHooks) {
  // Right after slide the slider still reads 0; one frame later both the slider and the note from
  // Watcher's update read 0.5, so the action came before the hooks. The back key shows for one
  // frame, while a touch is held until its up command. The Name field cuts the typed Sergeant to
  // five letters, Serge.
  expectOutcomes({
      {"frames 1\nslide #Volume 0.5\nexpect field Slider.value 0\nframes 1\nexpect field Slider.value 0.5\n"
       "expect field Watcher.seen 0.5",
       Kind::Ok, 0, ""},
      {"key back\nframes 1\nexpect field Watcher.backKey true\nframes 1\nexpect field Watcher.backKey false",
       Kind::Ok, 0, ""},
      {"pointer\nexpect field Watcher.pointer false\nframes 1\nexpect field Watcher.pointer true", Kind::Ok,
       0, ""},
      {"touch Fire down\nframes 2\nexpect field Watcher.fire true\ntouch Fire up\nframes 1\n"
       "expect field Watcher.fire false",
       Kind::Ok, 0, ""},
      {"type #Name Sergeant\nexpect text #Name \"\"\nframes 1\nexpect text #Name Serge", Kind::Ok, 0, ""},
      {"click #Play\nexpect scene Launch\nframes 1\nexpect scene Menu", Kind::Ok, 0, ""},
  });
}

TEST(ScenarioInterpreterTest, PlayerActionsFailOnWidgetsAPlayerCouldNotUse) {
  const char* notUsable = "active in the hierarchy and interactable found ";
  // A player action can be refused because the object is missing, because it lacks the widget the
  // command needs, or because the widget is inactive or not interactable. The script itself is
  // well formed in each case, so the kind is Failed and not BadScript.
  expectOutcomes({
      {"wait 1\nclick #Locked", Kind::Failed, 2,
       "expected #Locked active in the hierarchy and interactable found not interactable"},
      {"click #Close", Kind::Failed, 1, notUsable},
      {"click #Close", Kind::Failed, 1, "found inactive"},
      {"click #Title", Kind::Failed, 1, "expected Button at #Title found none"},
      {"click #Nobody", Kind::Failed, 1, "expected a live object named \"Nobody\" found none"},
      {"slide #Title 1", Kind::Failed, 1, "expected Slider at #Title found none"},
      {"type #Volume x", Kind::Failed, 1, "expected InputField at #Volume found none"},
      // The widget is checked again when its frame comes; the click's line is at fault.
      {"click #Play\nhide #Canvas\nwait 1", Kind::Failed, 1, "found inactive"},
  });
}

TEST(ScenarioInterpreterTest, AQueuedActionThatCannotRunFailsTheFollowingSecondsToo) {
  Rig rig;
  // This run ends well because the click is just queued, while hide acts at once and no frame has
  // run yet.
  ASSERT_TRUE(rig.run("click #Play\nhide #Play").ok());
  const ScenarioResult result = rig.interpreter.advance(1);
  EXPECT_EQ(result.outcome.kind, Kind::Failed);
  EXPECT_EQ(result.line, 1);
  EXPECT_EQ(rig.engine.time().frameCount(), 0u) << "the frame did not run";
}

TEST(ScenarioInterpreterTest, CallConvertsWordsToTheOperationsParameters) {
  Rig rig;
  // Three ways to name the target: by type, by object, and by object and type. The calls add 2.5,
  // 1.25 and -1, which makes 2.75.
  ASSERT_TRUE(
      rig.run("call Countdown Add 2 0.5\ncall #Director Add 1 0.25\ncall #Director.Countdown Add -1 0\n"
              "expect field Countdown.total 2.75")
          .ok());
  // No Countdown lives in the Menu scene, so the call below cannot lean on an instance.
  Rig menu("Menu");
  Countdown::rank = 0;
  ASSERT_TRUE(menu.run("call Countdown SetRank 3").ok()) << "a class-level operation needs no live instance";
  EXPECT_EQ(Countdown::rank, 3);
  // A word that does not fit, a wrong count or an unknown name makes the script bad; a target the
  // scene does not hold makes it fail.
  expectOutcomes({
      {"call Countdown Add x 1", Kind::BadScript, 1, "Countdown.Add: \"x\" is not an int"},
      {"call Countdown Add 1", Kind::BadScript, 1, "expects 2 argument(s), got 1"},
      {"call Countdown Fly", Kind::BadScript, 1, "Countdown has no operation \"Fly\""},
      {"call Tank Fire", Kind::BadScript, 1, "unknown component type \"Tank\""},
      {"call #Title Add 1 1", Kind::Failed, 1,
       "expected a component with operation Add at #Title found none"},
  });
  expectOutcomes({{"call Countdown Add 1 1", Kind::Failed, 1, "expected a live Countdown found none"}},
                 "Menu");
}

// A number word has to be finite, fit its type and be used up in full. 1e39 is beyond the range of
// a float, 1.0 is no int, and 2147483648 is one more than a 32-bit int can hold. A leading plus
// sign is refused for an int.
TEST(ScenarioInterpreterTest, NumbersAreReadOneWayByEveryCommand) {
  // The first script adds 2.5 and then -0.9, which makes 1.6. In a comparison the field's type
  // decides: fontSize takes 024 as 24 but not 24.0, while the float field seconds takes 7.0 and
  // 7e0. For a preference, nan is no script mistake but simply does not match the stored 0.5.
  expectOutcomes({
      {"call Countdown Add 2 .5\ncall Countdown Add -1 1e-1\nexpect field Countdown.total 1.6", Kind::Ok, 0,
       ""},
      {"call Countdown Add 1 nan", Kind::BadScript, 1, "Countdown.Add: \"nan\" is not a float"},
      {"call Countdown Add 1 inf", Kind::BadScript, 1, "\"inf\" is not a float"},
      {"call Countdown Add 1 1e39", Kind::BadScript, 1, "\"1e39\" is not a float"},
      {"call Countdown Add 1.0 0", Kind::BadScript, 1, "\"1.0\" is not an int"},
      {"call Countdown Add 3000000000 0", Kind::BadScript, 1, "from -2147483648 to 2147483647"},
      {"call Countdown Add +1 0", Kind::BadScript, 1, "\"+1\" is not an int"},
      {"slide #Volume nan", Kind::BadScript, 1, "\"nan\" is not a number"},
      {"expect timescale inf", Kind::BadScript, 1, "\"inf\" is not a number"},
      {"expect field #Title.Text.fontSize 24\nexpect field #Title.Text.fontSize 024", Kind::Ok, 0, ""},
      {"expect field #Title.Text.fontSize 24.0", Kind::Failed, 1, "found 24"},
      {"expect field Countdown.seconds 7.0\nexpect field Countdown.seconds 7e0", Kind::Ok, 0, ""},
      {"pref set Kills int 2147483648", Kind::BadScript, 1, "\"2147483648\" is not an int"},
      {"pref set Volume float 1e39", Kind::BadScript, 1, "\"1e39\" is not a float"},
      {"pref set Volume float 0.5\nexpect pref Volume nan", Kind::Failed, 2, "found 0.5 (float)"},
  });
}

TEST(ScenarioInterpreterTest, AnEnumerationParameterTakesAMembersNameOrNumber) {
  // Names and numbers are both checked against the members, so 7 is refused although it is a valid
  // int. After SetPace Fast the field also compares equal to 2.
  expectOutcomes({
      {"call Countdown SetPace Fast\nexpect field Countdown.pace 2\ncall Countdown SetPace 1\n"
       "expect field Countdown.pace 1",
       Kind::Ok, 0, ""},
      {"call Countdown SetPace Sprint", Kind::BadScript, 1,
       "\"Sprint\" is not a member's name or number (Slow, Steady, Fast)"},
      {"call Countdown SetPace 7", Kind::BadScript, 1, "\"7\" is not a member's name or number"},
  });
}

TEST(ScenarioInterpreterTest, AnEnumerationFieldReadsAndTakesAMembersNameOrNumber) {
  // The field matches its member's name as well as its number, but a failure reports the number, 0
  // for Slow. A member's name held against the float field seconds is no script mistake; it just
  // does not match the 7 found.
  expectOutcomes({
      {"expect field Countdown.pace Slow\nexpect field Countdown.pace 0\nset Countdown.pace Fast\n"
       "expect field Countdown.pace Fast\nexpect field Countdown.pace 2",
       Kind::Ok, 0, ""},
      {"expect field Countdown.pace Fast", Kind::Failed, 1, "expected Countdown.pace = Fast found 0"},
      {"set Countdown.pace 7", Kind::BadScript, 1, "7 is not the value of a member"},
      {"expect field Countdown.seconds Fast", Kind::Failed, 1, "found 7"},
  });
}

TEST(ScenarioInterpreterTest, AStaticFieldIsTheTypesOwnWhetherOrNotOneLives) {
  // There is one value however it is addressed: a change made through the type also shows through
  // the component on #Director, and the other way round SetRank shows in the field.
  expectOutcomes({
      {"set Countdown.rank 4\nexpect field Countdown.rank 4\nexpect field #Director.Countdown.rank 4\n"
       "call Countdown SetRank 6\nexpect field Countdown.rank 6",
       Kind::Ok, 0, ""},
      {"set Countdown.rank many", Kind::BadScript, 1, "expected a whole number"},
  });
  // With no Countdown alive, rank can still be set and read, but seconds belongs to an instance
  // and has none to be read from.
  expectOutcomes(
      {
          {"set Countdown.rank 5\nexpect field Countdown.rank 5", Kind::Ok, 0, ""},
          {"expect field Countdown.seconds 7", Kind::Failed, 1, "expected a live Countdown"},
      },
      "Menu");
}

TEST(ScenarioInterpreterTest, WaitsFramesAndClockMovesAreBounded) {
  expectOutcomes({
      {"wait 1e9", Kind::BadScript, 1, "\"1e9\" is not a number of seconds (0 to 86400)"},
      {"wait 1e300", Kind::BadScript, 1, "is not a number of seconds"},
      {"wait 86400.5", Kind::BadScript, 1, "is not a number of seconds"},
      {"wait nan", Kind::BadScript, 1, "\"nan\" is not a number of seconds"},
      {"frames 18446744073709551615", Kind::BadScript, 1, "is not a number of frames (0 to 5184000)"},
      {"frames 5184001", Kind::BadScript, 1, "is not a number of frames"},
      {"clock advance 2500000000", Kind::BadScript, 1, "leaves the device clock's years (0000 to 9999)"},
      {"clock set 2026-01-01T00:00:00Z\nclock advance 60000000\nclock advance 60000000", Kind::BadScript, 3,
       "leaves the device clock's years"},
      {"clock advance 1e15", Kind::BadScript, 1, "leaves the device clock's years"},
      {"clock advance -inf", Kind::BadScript, 1, "\"-inf\" is not a number of hours"},
      {"clock set 0000-01-01T00:00:00+01:00", Kind::BadScript, 1, "is not an ISO 8601 time"},
  });
}

TEST(ScenarioInterpreterTest, ShowAndHideActAtOnce) {
  // Unlike a click or a slide, show and hide need no frame, so the expectations right after them
  // already hold. Hiding #Canvas makes the objects below it inactive too, #Title and the Slider
  // among them. Countdown.next names a text field, so there is no object to hide.
  expectOutcomes({
      {"show #Panel\nexpect active #Close\nhide #Canvas\nexpect inactive #Title\nexpect inactive Slider",
       Kind::Ok, 0, ""},
      {"show #Nobody", Kind::Failed, 1, "\"Nobody\""},
      {"hide Countdown.next", Kind::Failed, 1, "expected an object at Countdown.next found none"},
  });
}

TEST(ScenarioInterpreterTest, PrintWritesTargetsAndPreferencesToTheTrace) {
  Rig rig;
  // What is printed depends on the target: an object or a button gives active or inactive, a Text
  // component its text, a field its value. A missing object or preference prints as absent and
  // does not fail the script.
  ASSERT_TRUE(rig.run("print #Panel\nprint #Title.Text\nprint Button\nprint Slider.value\nprint Toggle.isOn\n"
                      "print Countdown.next\nprint Watcher.slider\nprint #Nobody\nprint pref Rank\n"
                      "pref set Rank int 3\npref set Volume float 0.25\npref set Name text \"Ada Lovelace\"\n"
                      "print pref Rank\nprint pref Volume\nprint pref Name")
                  .ok());
  EXPECT_EQ(rig.printed(),
            (std::vector<std::string>{"#Panel = inactive", "#Title.Text = Get ready", "Button = active",
                                      "Slider.value = 0", "Toggle.isOn = true", "Countdown.next = Menu",
                                      "Watcher.slider = active", "#Nobody = absent", "pref Rank = absent",
                                      "pref Rank = 3", "pref Volume = 0.25", "pref Name = Ada Lovelace"}));
  // No frame has run, so both times in the line are zero.
  EXPECT_EQ(rig.engine.trace().events().back().format(), "[0.000 0.000] print: pref Name = Ada Lovelace");
  // A type that is not registered is a mistake in the script, unlike an object that is not there.
  expectOutcomes({{"print Tank", Kind::BadScript, 1, "unknown component type 'Tank'"}});
}

TEST(ScenarioInterpreterTest, ExpectationsCompareWhatTheyRead) {
  // Values compare by the type of what is read: 1.0 matches the slider's maxValue, but 1 does not
  // match the true of a bool. A reference field compares by the name and type of its target. A
  // target without text, or without an interactable widget, fails with a message of its own and
  // does not count as empty or as not interactable.
  expectOutcomes({
      {"expect text #Title \"Get ready\"\nexpect text #Title.Text.text \"Get ready\"", Kind::Ok, 0, ""},
      {"expect text #Title Ready", Kind::Failed, 1, "expected text \"Ready\" on #Title found \"Get ready\""},
      {"expect text #Volume x", Kind::Failed, 1, "found no text"},
      {"expect interactable #Play\nexpect notinteractable #Locked", Kind::Ok, 0, ""},
      {"expect interactable #Locked", Kind::Failed, 1,
       "expected #Locked interactable found not interactable"},
      {"expect notinteractable Slider", Kind::Failed, 1,
       "expected Slider not interactable found interactable"},
      {"expect interactable #Title", Kind::Failed, 1, "found no interactable widget"},
      {"expect active #Title\nexpect active Text\nexpect inactive #Close", Kind::Ok, 0, ""},
      {"expect active #Close", Kind::Failed, 1, "expected #Close active found inactive"},
      {"expect field Toggle.isOn true\nexpect field Slider.maxValue 1.0\nexpect field Countdown.next Menu\n"
       "expect field Countdown.seconds 7\nexpect field Watcher.slider \"Volume (Slider)\"",
       Kind::Ok, 0, ""},
      {"expect field Countdown.seconds 7.5", Kind::Failed, 1, "expected Countdown.seconds = 7.5 found 7"},
      {"expect field Toggle.isOn 1", Kind::Failed, 1, "expected Toggle.isOn = 1 found true"},
      {"expect timescale 1", Kind::Ok, 0, ""},
      {"expect timescale 0", Kind::Failed, 1, "expected timescale 0 found 1"},
      {"expect timescale never", Kind::BadScript, 1, "\"never\" is not a number"},
      {"expect scene Launch", Kind::Ok, 0, ""},
      {"expect weather sunny", Kind::BadScript, 1, "unknown expectation \"weather\""},
      {"expect text #Title", Kind::BadScript, 1, "usage: expect text TARGET TEXT"},
  });
}

TEST(ScenarioInterpreterTest, ExpectLogSearchesEveryTraceLineSinceLaunch) {
  // The search covers the formatted line, so the event's kind can be part of the text. The line
  // for Launch was written when the Rig loaded its scene, before the script began, and still
  // counts. Printed lines go to the same trace and can be found as well.
  expectOutcomes({
      {"expect log \"scene: Launch\"\nexpect nolog \"scene: Menu\"\nwait 7\nexpect log \"scene: Menu\"",
       Kind::Ok, 0, ""},
      {"print Countdown.next\nexpect log \"Countdown.next = Menu\"", Kind::Ok, 0, ""},
      {"expect log \"scene: Menu\"", Kind::Failed, 1,
       "expected a trace line containing \"scene: Menu\" found none"},
      {"expect nolog Launch", Kind::Failed, 1,
       "expected no trace line containing \"Launch\" found \"[0.000 0.000] scene: Launch\""},
  });
}

TEST(ScenarioInterpreterTest, AfterALongRunExpectLogStillSeesTheTextsTheScriptLooksFor) {
  std::string flood;
  // The scene line, the #Panel line and these 10001 prints make 10003 lines, three more than the
  // trace keeps, so the #Panel line is among those dropped.
  for (int i = 0; i < 10001; ++i) flood += "print #Title\n";
  Rig rig;
  // Texts named by the script's own log expectations are watched for from its start, so the #Panel
  // line is found although the trace has let it go.
  const ScenarioResult result =
      rig.run("print #Panel\n" + flood + "expect log \"#Panel = inactive\"\nexpect nolog Zebra\n");
  EXPECT_TRUE(result.ok()) << result.line << ": " << result.outcome.message;
  EXPECT_LE(rig.engine.trace().events().size(), 10000u) << "the trace's memory is bounded";
  // Texts the script did not name in advance can only be looked for among the recent lines.
  const ScenarioResult unwatched[] = {
      rig.interpreter.execute({7, {"expect", "log", "#Panel"}}),
      rig.interpreter.execute({8, {"expect", "nolog", "Giraffe"}}),
  };
  // A text missing from the kept lines may have stood in one of the three lost ones. So neither
  // command can give a sure answer, and nolog does not pass either.
  EXPECT_EQ(unwatched[0].outcome.message,
            "expected a trace line containing \"#Panel\" found none, but only the last 10000 of 10003 lines "
            "are kept");
  EXPECT_EQ(unwatched[1].outcome.message,
            "expected no trace line containing \"Giraffe\" found no answer: only the last 10000 of 10003 "
            "lines are kept");
  // A match among the kept lines is proof enough, even for a text that was not watched.
  EXPECT_TRUE(rig.interpreter.execute({9, {"expect", "log", "#Title = active"}}).ok());
}

TEST(ScenarioInterpreterTest, PreferencesAreSetDeletedAndComparedAsTheStoredType) {
  Rig rig;
  ASSERT_TRUE(rig.run("pref set Kills int 3\npref set Volume float 0.7\npref set Name text Ada").ok());
  EXPECT_EQ(rig.store.GetInt("Kills"), 3);
  EXPECT_FLOAT_EQ(rig.store.GetFloat("Volume"), 0.7f);
  EXPECT_EQ(rig.store.GetString("Name"), "Ada");
  // The stored type decides how the expected word is read. For an int 03 equals 3 but 3.0 does
  // not, for a float 0.70 equals 0.7, and for a text 3 and 03 differ. The word absent stands for a
  // key that is not stored, so it fails when a value is found.
  expectOutcomes({
      {"pref set Kills int 3\nexpect pref Kills 3\nexpect pref Kills 03", Kind::Ok, 0, ""},
      {"pref set Kills int 3\nexpect pref Kills 3.0", Kind::Failed, 2,
       "expected pref Kills = 3.0 found 3 (int)"},
      {"pref set Volume float 0.7\nexpect pref Volume 0.7\nexpect pref Volume 0.70", Kind::Ok, 0, ""},
      {"pref set Volume float 0.7\nexpect pref Volume 0.71", Kind::Failed, 2, "found 0.7 (float)"},
      {"pref set Name text 3\nexpect pref Name 3", Kind::Ok, 0, ""},
      {"pref set Name text 3\nexpect pref Name 03", Kind::Failed, 2, "found 3 (text)"},
      {"pref set Kills int 3\npref delete Kills\nexpect pref Kills absent", Kind::Ok, 0, ""},
      {"expect pref Kills 3", Kind::Failed, 1, "expected pref Kills = 3 found absent"},
      {"pref set Kills int 3\nexpect pref Kills absent", Kind::Failed, 2,
       "expected pref Kills absent found 3 (int)"},
      {"pref set Kills int three", Kind::BadScript, 1, "\"three\" is not an int"},
      {"pref set Volume float nan", Kind::BadScript, 1, "\"nan\" is not a float"},
      {"pref set Kills long 3", Kind::BadScript, 1, "usage: pref set KEY int|float|text VALUE"},
      {"pref delete", Kind::BadScript, 1, "usage: pref set"},
  });
}

TEST(ScenarioInterpreterTest, ClockSetAndAdvanceDriveTheDeviceClock) {
  Rig rig;
  // 10:00:00 moved on by 1.5 hours is 11:30:00, and the last wait adds one second. The first wait
  // comes before the clock is set and so adds nothing.
  ASSERT_TRUE(rig.run("wait 2\nclock set 2026-12-23T10:00:00+01:00\nclock advance 1.5\nwait 1").ok());
  const auto expected = DeviceClock::parseIso8601("2026-12-23T11:30:01+01:00");
  const std::int64_t now = rig.engine.deviceClock().nowUtcMicros(rig.engine.time().unscaledTime());
  EXPECT_EQ(now, *expected) << "set at 2 s, moved 1.5 h, then ran on with one second of real time";
  // The 60 minutes come from the +01:00 in the time that was set.
  EXPECT_EQ(rig.engine.deviceClock().offsetMinutes(), 60);
  expectOutcomes({
      {"clock set tomorrow", Kind::BadScript, 1, "\"tomorrow\" is not an ISO 8601 time"},
      {"clock advance soon", Kind::BadScript, 1, "\"soon\" is not a number of hours"},
      {"clock rewind 1", Kind::BadScript, 1, "usage: clock set TIME, or clock advance HOURS"},
  });
}

TEST(ScenarioInterpreterTest, CommandsAddedByServicesRunWhenNoBuiltInOneMatches) {
  std::vector<std::string> heard;
  // The handler gets the words after the command's own name, with quotes resolved, so "Bravo Two"
  // arrives as one word.
  ScenarioCommands::global().addCommand("squad", [&heard](Engine&, const std::vector<std::string>& words) {
    heard = words;
    return ScenarioOutcome::ok();
  });
  ScenarioCommands::global().addExpectation("squad", [&heard](Engine&,
                                                              const std::vector<std::string>& words) {
    const std::string count = std::to_string(heard.size());
    // failed takes what was expected and what was found, and the message checked below is put
    // together from the two.
    return words[0] == count ? ScenarioOutcome::ok() : ScenarioOutcome::failed(words[0] + " members", count);
  });
  Rig rig;
  EXPECT_TRUE(rig.run("squad Alpha \"Bravo Two\"\nexpect squad 2").ok());
  EXPECT_EQ(heard, (std::vector<std::string>{"Alpha", "Bravo Two"}));
  const ScenarioResult result = rig.run("wait 1\nexpect squad 3");
  EXPECT_EQ(result.line, 2);
  EXPECT_EQ(result.outcome.message, "expected 3 members found 2");
}

TEST(ScenarioInterpreterTest, UnknownCommandsAndMalformedWordsAreScriptErrorsOfTheirLine) {
  expectOutcomes({
      {"wait 1\nwiat 1", Kind::BadScript, 2, "unknown command \"wiat\""},
      {"wait", Kind::BadScript, 1, "usage: wait SECONDS"},
      {"wait -1", Kind::BadScript, 1, "\"-1\" is not a number of seconds"},
      {"wait soon", Kind::BadScript, 1, "\"soon\" is not a number of seconds"},
      {"frames 1.5", Kind::BadScript, 1, "\"1.5\" is not a number of frames"},
      {"key home", Kind::BadScript, 1, "usage: key back, or key down|up|press NAME"},
      {"key press home", Kind::BadScript, 1, "unknown key \"home\""},
      {"key hold W", Kind::BadScript, 1, "usage: key down|up|press NAME"},
      {"pointer down 10", Kind::BadScript, 1, "usage: pointer, or pointer down|up|move X Y"},
      {"pointer move 1921 5", Kind::BadScript, 1, "a point of the 1920 x 1080 canvas"},
      {"look 1e9 0", Kind::BadScript, 1, "two counts from -100000 to 100000"},
      {"look nan 0", Kind::BadScript, 1, "two counts"},
      {"touch Fire sideways", Kind::BadScript, 1, "usage: touch NAME down|up"},
      {"pointer now", Kind::BadScript, 1, "usage: pointer"},
      {"slide #Volume loud", Kind::BadScript, 1, "\"loud\" is not a number"},
      {"print a b", Kind::BadScript, 1, "usage: print TARGET, or print pref KEY"},
      {"click Tank", Kind::BadScript, 1, "unknown component type 'Tank'"},
      {"wait 1\n\n# fine\nclick \"Play", Kind::BadScript, 4, "not closed"},
  });
}

TEST(ScenarioInterpreterTest, NoFramesRunOnceTheGameHasQuit) {
  Rig rig;
  // The first frame of wait 5 still runs, and the quit takes hold at its end. The rest of the wait
  // and the 10 frames then pass without running any more and without an error, so the script can
  // go on to check the log.
  ASSERT_TRUE(rig.run("call Countdown Quit\nwait 5\nframes 10\nexpect log quit").ok());
  EXPECT_TRUE(rig.engine.hasQuit());
  EXPECT_EQ(rig.engine.time().frameCount(), 1u) << "the game quit at the end of the first frame";
}

}  // namespace
}  // namespace platform
