#include "platform/backend/desktop/DesktopFrontEnd.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <thread>

#include "platform/backend/desktop/DesktopFrameHook.h"
#include "platform/backend/desktop/FontLocator.h"
#include "platform/backend/desktop/WorldView.h"
#include "platform/core/Engine.h"

namespace platform::desktop {

namespace {

constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr double kCaretPeriod = 0.5;

}  // namespace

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
    TTF_Quit();
    return nullptr;
  }
  std::unique_ptr<DesktopFrontEnd> frontEnd(new DesktopFrontEnd(engine, std::move(window), *font));
  for (const std::string* error : {&frontEnd->quads_.error(), &frontEnd->world_.error()})
    if (!error->empty()) {
      why = *error;
      return nullptr;
    }
  return frontEnd;
}

DesktopFrontEnd::DesktopFrontEnd(Engine& engine, std::unique_ptr<DesktopWindow> window,
                                 const std::filesystem::path& font)
    : engine_(engine),
      window_(std::move(window)),
      quads_(window_->gl(), window_->es()),
      world_(window_->gl(), window_->es()),
      text_(window_->gl(), font),
      ui_(quads_, text_),
      minimap_(quads_),
      input_(engine) {
  looks_ = SceneLooks::parse(engine.assets().readText("SceneLooks").value_or("{}"));
  // Every play still reaches the trace, as in a headless run.
  engine.audio().setPlayHook([this](const char* kind, const std::string& clip) {
    engine_.trace().emit(kind, clip);
    audio_.played(kind, clip);
  });
}

DesktopFrontEnd::~DesktopFrontEnd() {
  engine_.service<DesktopFrameHook>().set(nullptr);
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
  const auto [soundOn, musicOn] = switches_ ? switches_() : std::pair{true, true};
  audio_.update(engine_, soundOn, musicOn);
  draw();
  window_->present();
  if (closeRequested()) engine_.application().quit();
  if (pace_) pace();
}

Picture DesktopFrontEnd::capture() {
  draw();
  return window_->readPixels();
}

void DesktopFrontEnd::pumpEvents() {
  const Letterbox box = letterbox();
  SDL_Event event;
  while (SDL_PollEvent(&event)) input_.handle(event, box);
  input_.update(window_->handle());
}

void DesktopFrontEnd::draw() {
  const Letterbox box = letterbox();
  const std::optional<WorldView> view = WorldView::of(engine_);
  world_.draw(engine_, box, looks_.of(engine_.activeScene().name()), view);
  // Under the widgets, so that panels opened over the play cover it.
  if (view) minimap_.draw(engine_, box, *view);
  items_ = UiDrawList::collect(engine_);
  const bool caretOn = static_cast<long long>(engine_.time().unscaledTime() / kCaretPeriod) % 2 == 0;
  ui_.draw(items_, box, input_.uiState(caretOn));
}

void DesktopFrontEnd::pace() {
  const auto now = std::chrono::steady_clock::now();
  if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
  // After a slow frame the next one starts at once instead of hurrying to catch up.
  nextFrame_ = std::max(nextFrame_, now) + kFramePeriod;
}

}  // namespace platform::desktop
