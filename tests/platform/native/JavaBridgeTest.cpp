/*
 * Drives the Java bridge through its C++ wrappers, which look up class, method and field names
 * among those registered from C++. What a plugin does shows in the engine's trace, and mistakes
 * show in the log that the fixture captures. A wrong name gives a null object or value instead of
 * an exception, so a chain of calls can run on.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/log/DebugLog.h"
#include "platform/native/AndroidJavaClass.h"
#include "platform/native/AndroidJavaObject.h"
#include "platform/native/JavaClassRegistry.h"
#include "platform/native/NativePlugins.h"
#include "support/TraceLines.h"

namespace platform {
namespace {

using testing_support::traceLines;
using Strings = std::vector<std::string>;

// SetUp registers the plugins before each test, so the names that context() asks for are known.
class JavaBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { registerNativePlugins(); }
  // Follows the static currentActivity field to the application context, which showAlertBox wants
  // as its first argument.
  static AndroidJavaObject context() {
    AndroidJavaObject activity = AndroidJavaClass(kGamePlayerClass).GetStatic("currentActivity").asObject();
    return activity.Call("getApplicationContext").asObject();
  }

  Engine engine;
  CapturingLogSink log;
};

TEST_F(JavaBridgeTest, PluginAlertGoesToTheTrace) {
  const AndroidJavaObject appContext = context();
  ASSERT_FALSE(appContext.isNull());
  AndroidJavaObject popup(kNativePopupClass);
  popup.CallVoid("showAlertBox", appContext, "Rewarded video not available, Try again later.");
  EXPECT_EQ(traceLines(engine.trace(), "alert"),
            Strings{"alert: Rewarded video not available, Try again later."});
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(JavaBridgeTest, AlertWithWrongArgumentsIsAnErrorNotAnAlert) {
  AndroidJavaObject popup(kNativePopupClass);
  // Three separate mistakes: the context left out, a null context, and a number in place of the
  // text. Each is logged once and none reaches the trace.
  popup.CallVoid("showAlertBox", "no context");
  popup.CallVoid("showAlertBox", AndroidJavaObject(), "null context");
  popup.CallVoid("showAlertBox", context(), 42);
  EXPECT_TRUE(traceLines(engine.trace(), "alert").empty());
  EXPECT_EQ(log.count("expected (application context, message text)"), 3);
}

TEST_F(JavaBridgeTest, UnknownClassGivesANullObjectWhoseCallsDoNothing) {
  AndroidJavaObject missing("com.example.Missing", 1, true);
  EXPECT_TRUE(missing.isNull());
  EXPECT_TRUE(missing.Call("anything", "x").isNull());
  EXPECT_EQ(missing.state(), nullptr);
  // One line in all: the call on the null object does not report the class again.
  EXPECT_EQ(log.count("no class com.example.Missing"), 1);
}

TEST_F(JavaBridgeTest, UnknownMethodOrStaticFieldIsLoggedAndNull) {
  EXPECT_TRUE(AndroidJavaObject(kNativePopupClass).Call("dismiss").isNull());
  EXPECT_TRUE(AndroidJavaClass(kGamePlayerClass).GetStatic("currentScreen").isNull());
  EXPECT_TRUE(AndroidJavaClass("com.example.Missing").GetStatic("field").isNull());
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(JavaBridgeTest, ObjectsKeepTheStateTheirFactoryMadeFromConstructorArguments) {
  // The registry is shared by the whole process and the test leaves its class there, so the name
  // must not clash with another test's.
  JavaClassRegistry& registry = JavaClassRegistry::global();
  registry.addClass("test.Counter",
                    [](const JavaArgs& args) { return std::any(args.empty() ? 0 : args[0].asInt()); });
  registry.addMethod("test.Counter", "next", [](const JavaObject& self, const JavaArgs&) {
    // any_cast to int& reaches the stored number itself, so the increment lasts from one call to
    // the next.
    return JavaValue(++std::any_cast<int&>(*self.state()));
  });
  const AndroidJavaObject counter("test.Counter", 5);
  const AndroidJavaObject sameCounter = counter;
  counter.Call("next");
  // A copy shares its state with the original: 5 becomes 6 through counter, then 7 through the
  // copy.
  EXPECT_EQ(sameCounter.Call("next").asInt(), 7);
  // Without arguments the factory starts at 0, and a new object has its own state, so the first
  // call gives 1.
  EXPECT_EQ(AndroidJavaObject("test.Counter").Call("next").asInt(), 1);
}

TEST(JavaValues, KeepTheKindTheyWereMadeFrom) {
  // C++ prefers the built-in conversion from const char* to bool over a user-defined one to
  // std::string, so text literals need care.
  EXPECT_TRUE(JavaValue("literal").isText()) << "a string literal must not turn into a bool";
  EXPECT_EQ(JavaValue(std::string("text")).asText(), "text");
  EXPECT_EQ(JavaValue(3).asInt(), 3);
  EXPECT_TRUE(JavaValue(true).asBool());
  EXPECT_TRUE(JavaValue().isNull());
  EXPECT_TRUE(JavaValue(JavaObject()).isNull());
  EXPECT_EQ(JavaValue(3).asText(), "") << "another kind reads as empty";
  EXPECT_TRUE(JavaValue("x").asObject().isNull());
}

}  // namespace
}  // namespace platform
