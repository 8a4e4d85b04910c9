/*
 * Builds the window, fonts and renderers, then runs one window frame whenever the engine's frame
 * hook calls. open gives back null with a reason on failure. attach installs frame, which reads
 * events, sets the sound, draws, presents and may sleep. Fight events gathered in the fixed steps
 * wait in fight_ until draw and then the fight sounds use them, so drawing comes before those
 * sounds. The hooks given to the engine point back at this object, so its destructor takes them
 * out and the engine must outlive it.
 */
#include "platform/backend/desktop/DesktopFrontEnd.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <thread>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/desktop/DesktopFrameHook.h"
#include "platform/backend/desktop/FontLocator.h"
#include "platform/backend/desktop/ScreenshotName.h"
#include "platform/backend/desktop/WorldView.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/device/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace platform::desktop {

namespace {

// A sixtieth of a second is 16666.67 microseconds, rounded up here.
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr double kCaretPeriod = 0.5;
// The player's volumes, 0 to 1 (1 when unset): the master over every sound, music under it.

}  // namespace

// Steps run in the order they depend on each other, and each failure undoes what has been started
// so far.
std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::open(Engine& engine, const WindowOptions& options,
                                                       std::string& why) {
  const auto font = FontLocator::find(why);
  if (!font) return nullptr;
  if (TTF_Init() != 0) {
    why = std::string("the font library cannot start (") + TTF_GetError() + ")";
    return nullptr;
  }
  auto window = DesktopWindow::open(options, why);
  if (!window) {
    // No front end exists yet whose FontLibrary member would shut the font library down, so it is
    // done by hand.
    TTF_Quit();
    return nullptr;
  }
  // From here the FontLibrary member owns the TTF_Quit, so a later return needs none of its own.
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<DesktopFrontEnd> frontEnd(new DesktopFrontEnd(engine, std::move(window), *font));
  // The renderers report failure through error() after construction; the first message that is not
  // empty becomes the reason.
  for (const std::string* error : {&frontEnd->quads_.error(), &frontEnd->world_.error()})
    if (!error->empty()) {
      why = *error;
      return nullptr;
    }
  return frontEnd;
}

// Members are built in the header's declaration order, not the order written here: the window must
// come before the renderers that use its GL, and the text cache, icons and shown text before the
// widgets' renderer that takes them. An asset that cannot be read is parsed as an empty object.
DesktopFrontEnd::DesktopFrontEnd(Engine& engine, std::unique_ptr<DesktopWindow> window,
                                 const std::filesystem::path& font)
    : engine_(engine),
      window_(std::move(window)),
      quads_(window_->gl(), window_->es()),
      world_(window_->gl(), window_->es()),
      scaledWorld_(window_->gl()),
      text_(window_->gl(), font),
      icons_(IconTable::parse(engine.assets().readText("Icons").value_or("{}"))),
      shownText_(
          ScreenText::parse(engine.assets().readText("ScreenText").value_or("{}"), &engine.input().keyMap())),
      ui_(quads_, text_, icons_, shownText_),
      minimap_(quads_),
      hud_(quads_, text_, shownText_),
      input_(engine) {
  looks_ = SceneLooks::parse(engine.assets().readText("SceneLooks").value_or("{}"));
  // Set here and not in attach, so fight events are gathered before any frame is attached.
  engine.service<DesktopFrameHook>().setStep([this] { fight_.collect(engine_); });
  // Every play still reaches the trace, as in a headless run.
  engine.audio().setPlayHook([this](const char* kind, const std::string& clip) {
    engine_.trace().emit(kind, clip);
    audio_.played(kind, clip);
  });
}

DesktopFrontEnd::~DesktopFrontEnd() {
  engine_.service<DesktopFrameHook>().set(nullptr);
  engine_.service<DesktopFrameHook>().setStep(nullptr);
  // Replaced and not cleared: the new hook captures the engine alone, so plays still reach the
  // trace once the window is gone.
  engine_.audio().setPlayHook(
      [&engine = engine_](const char* kind, const std::string& clip) { engine.trace().emit(kind, clip); });
}

DesktopFrontEnd::FontLibrary::~FontLibrary() {
  TTF_Quit();
}

void DesktopFrontEnd::attach(bool pace) {
  pace_ = pace;
  engine_.service<DesktopFrameHook>().set([this] { frame(); });
}

Letterbox DesktopFrontEnd::letterbox() const {
  int width = 0, height = 0;
  window_->size(width, height);
  return {width, height};
}

void DesktopFrontEnd::frame() {
  pumpEvents();
  // Without switches the defaults apply: sound and music on, at full volume.
  const SoundSettings sound = switches_ ? switches_() : SoundSettings{};
  // Comes after the events, so losing the focus silences the game in the same frame.
  audio_.mute(!input_.focused());
  audio_.update(engine_, sound.soundOn, sound.musicOn, sound.master, sound.music);
  draw();
  fightSounds_.update(fight_, audio_);
  // Read before the buffers swap: what this frame drew, as the player sees it.
  if (std::exchange(screenshotWanted_, false)) saveScreenshot(window_->readPixels());
  window_->present();
  if (closeRequested()) engine_.application().quit();
  if (pace_) pace();
}

// Draws without reading events, playing fight sounds or presenting.
Picture DesktopFrontEnd::capture() {
  draw();
  return window_->readPixels();
}

void DesktopFrontEnd::pumpEvents() {
  // One letterbox serves the whole batch of events; a resize among them counts from draw on.
  const Letterbox box = letterbox();
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (!windowKey(event)) input_.handle(event, box);
  input_.update(window_->handle());
}

bool DesktopFrontEnd::windowKey(const SDL_Event& event) {
  const bool keyEvent = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
  if (!keyEvent && event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP) return false;
  const DesktopInput::WindowKey key = input_.windowKey(event);
  if (key == DesktopInput::WindowKey::None) return false;
  // Releases and key repeats are swallowed without acting, so holding the key toggles once and the
  // game does not get a stray release. The repeat flag is read for key events alone, because
  // SDL_Event is a union.
  if (event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP || (keyEvent && event.key.repeat))
    return true;
  if (key == DesktopInput::WindowKey::Screenshot)
    screenshotWanted_ = true;
  else
    window_->setFullscreen(!window_->fullscreen());
  return true;
}

void DesktopFrontEnd::saveScreenshot(const Picture& picture) const {
  if (screenshotFolder_.empty()) {
    DebugLog::warning("screenshot: no folder to keep it in (no home folder)");
    return;
  }
  const std::filesystem::path file = ScreenshotName::next(screenshotFolder_);
  std::error_code error;
  // With an error code this call does not throw. The outcome is judged by the write below, where
  // an empty string means success.
  std::filesystem::create_directories(screenshotFolder_, error);
  if (const std::string why = PngFile::write(file, picture); !why.empty())
    DebugLog::warning("screenshot: " + file.string() + " " + why);
  else
    DebugLog::info("screenshot: " + file.string());
}

void DesktopFrontEnd::draw() {
  const Letterbox box = letterbox();
  const std::optional<WorldView> view = WorldView::of(engine_);
  const SceneLook& look = looks_.of(engine_.activeScene().name());
  const float now = static_cast<float>(engine_.time().unscaledTime());
  if (view)
    fight_.update(engine_, *view, now);
  else
    fight_.clear();
  // The graphics quality setting: fewer pixels of the 3D view on the lower levels.
  if (const auto scaled =
          view ? scaledWorld_.begin(box, ScaledWorld::scaleFor(engine_.quality().level())) : std::nullopt) {
    world_.draw(engine_, *scaled, look, view, fight_);
    scaledWorld_.end(box);
  } else {
    // Reached without a view or when begin gives no scaled target: the world then goes straight to
    // the window's letterbox.
    world_.draw(engine_, box, look, view, fight_);
  }
  // Collected before the overlay, which also takes the list; the widgets below draw from the same
  // one.
  items_ = UiDrawList::collect(engine_);
  // Under the widgets, so that panels opened over the play cover them.
  if (view) {
    minimap_.draw(engine_, box, *view);
    hud_.draw(fight_, *view, box, now, items_);
  }
  // The count of half seconds decides: at 1.2 s it is 2, even, so the caret shows; at 1.7 s it is
  // 3 and the caret is hidden.
  const bool caretOn = static_cast<long long>(engine_.time().unscaledTime() / kCaretPeriod) % 2 == 0;
  UiState state = input_.uiState(caretOn);
  state.now = now;
  ui_.draw(items_, box, state);
}

// Sleeps until the planned time and plans the next. With 100 ms planned and the clock at 90, it
// sleeps 10 ms and plans 116.667; with the clock at 130 it does not sleep and plans 146.667. The
// plan starts at the clock's zero.
void DesktopFrontEnd::pace() {
  const auto now = std::chrono::steady_clock::now();
  if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
  // After a slow frame the next one starts at once instead of hurrying to catch up.
  nextFrame_ = std::max(nextFrame_, now) + kFramePeriod;
}

}  // namespace platform::desktop
