/*
 * Drives a bot run frame by frame: run calls step before each engine frame, and step lets react
 * look at the screen every few frames while fight_ acts on each frame of play. A level's record
 * lives in current_ from its objectives to its exit, then waits in finished_ until readCoins sees
 * a settled total and adds it to summary_, whose size ends the run. New screens, changed buttons
 * and hits involving the player reset lastProgress_; once stuck_ is set, step does nothing more.
 */
#include "autoplay/Autoplayer.h"

#include <algorithm>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Widgets.h"

namespace autoplay {

namespace {

constexpr std::string_view kChapterPrefix = "Chapter_";
constexpr std::string_view kMenuScene = "MainMenu";
constexpr std::string_view kCoinLabel = "TopBar/UIRoot/Coins/Total";
/// Reactions per simulated second: a quick player's pace on menus.
constexpr int kReactionsPerSecond = 5;

bool isChapter(std::string_view scene) {
  return scene.starts_with(kChapterPrefix);
}

/// "2-3" after a won level is "2-4"; a caption that is not "E-L" stays as it is.
std::string nextCaption(const std::string& caption) {
  const auto dash = caption.find('-');
  const auto level = ScreenView::firstNumber(dash == std::string::npos ? "" : caption.substr(dash + 1));
  if (!level) return caption;
  return caption.substr(0, dash + 1) + std::to_string(*level + 1);
}

bool isResult(Screen screen) {
  return screen == Screen::Gift || screen == Screen::Complete || screen == Screen::RatePrompt ||
         screen == Screen::Failed || screen == Screen::EndlessResults;
}

}  // namespace

Autoplayer::Autoplayer(platform::Engine& engine, AutoplaySettings settings, Printer print)
    : engine_(engine), settings_(settings), print_(std::move(print)), view_(engine), fight_(engine) {
  // At 60 frames a second this gives 60 / 5 = 12 frames between reactions. The floor of 1 keeps
  // the modulo in step from dividing by zero at rates below 5.
  reactionFrames_ = std::max(1, settings_.framesPerSecond / kReactionsPerSecond);
  view_.onPress([this](const platform::Button& button) { traceAct("press " + button.gameObject().path()); });
  auto& kit = engine_.service<platform::kit::ShooterKit>();
  // The player is asked for at each event rather than kept, since there may be none yet or a
  // different one later.
  const auto isPlayer = [&kit](const platform::GameObject* object) {
    const platform::kit::KitPlayer* player = kit.player();
    return object && player && object == &player->gameObject();
  };
  hitSubscription_ = kit.events().hit.subscribe([this, isPlayer](const platform::kit::KitHit& hit) {
    if (isPlayer(hit.source) || isPlayer(hit.target)) progress();
  });
  deathSubscription_ = kit.events().died.subscribe([this, isPlayer](const platform::kit::KitDeath& death) {
    // Kills count only while a level is open, between startLevel and finishLevel, and the player's
    // own death is never one.
    if (!current_ || !isPlayer(death.killer) || isPlayer(death.agent)) return;
    ++current_->kills;
    if (death.headshot) ++current_->headshots;
  });
}

Autoplayer::~Autoplayer() {
  // The handlers capture this, so they must be gone before the object is.
  auto& kit = engine_.service<platform::kit::ShooterKit>();
  kit.events().hit.unsubscribe(hitSubscription_);
  kit.events().died.unsubscribe(deathSubscription_);
}

int Autoplayer::run() {
  while (step()) engine_.runFrame();
  if (stuck_) return 1;
  print_(summary_.line());
  engine_.trace().emit("autoplay", summary_.line());
  return 0;
}

bool Autoplayer::step() {
  if (stuck_) return false;
  if (static_cast<int>(summary_.levels().size()) >= settings_.levels) return false;
  if (engine_.hasQuit()) {
    stuck_ = "the game quit in scene " + scene_ + " on the " + std::string(nameOf(screen_));
    return false;
  }
  // The counter is compared before it grows, so the very first step reacts, then frames 12, 24 and
  // so on at the default rate.
  if (frame_++ % reactionFrames_ == 0) react();
  // Asked again because react may just have recorded the last level; without this the bot would
  // act for one more frame.
  if (static_cast<int>(summary_.levels().size()) >= settings_.levels) return false;
  if (screen_ == Screen::Play) fight_.step(view_);
  if (now() - lastProgress_ > settings_.stuckSeconds) {
    stuck_ = whereStuck();
    engine_.trace().emit("autoplay", "stuck: " + *stuck_);
    return false;
  }
  return true;
}

void Autoplayer::react() {
  const std::string scene = engine_.activeScene().name();
  const Screen screen = identify(view_, scene);
  if (scene != scene_ || screen != screen_) {
    // Has to be worked out before scene_ is overwritten, or the arrival would never show.
    const bool arrivedAtMenu = scene == kMenuScene && scene_ != kMenuScene;
    scene_ = scene;
    if (arrivedAtMenu) {
      menu_.beginRoad(nextGameIsEndless());
      nextCaption_.clear();
    }
    onScreen(screen);
  }
  const std::uint64_t signature = view_.pressableSignature();
  if (signature != buttonsSignature_) {
    buttonsSignature_ = signature;
    progress();
  }
  readCoins();
  // readCoins may have completed the last level asked for, so no further one is started or
  // accepted.
  if (static_cast<int>(summary_.levels().size()) >= settings_.levels) return;
  if (isChapter(scene)) {
    if (screen == Screen::Objectives && !current_) {
      // The objectives show the coins: a player glances at them before accepting.
      if (view_.showing(kCoinLabel) && !coinsSettled_) return;
      startLevel();
    }
    // Comes before the level pilot acts: its press can leave the level, and finishLevel then
    // closes the record that the result is written into.
    if (isResult(screen)) noteResult(screen);
    if (screen == Screen::WeaponPanel) {
      fight_.pickWeapon(view_);
      return;
    }
    const LevelPilot::Outcome outcome = level_.act(screen, view_, now(), nextGameIsEndless());
    if (outcome == LevelPilot::Outcome::LeftByNext || outcome == LevelPilot::Outcome::LeftByHome)
      finishLevel(outcome == LevelPilot::Outcome::LeftByNext);
    return;
  }
  menu_.act(screen, view_);
}

void Autoplayer::readCoins() {
  const auto shown = view_.text(kCoinLabel);
  // The label rolls towards a new total: a number counts once two looks agree.
  coinsSettled_ = shown && *shown == coinText_;
  coinText_ = shown.value_or("");
  if (!coinsSettled_) return;
  coins_ = ScreenView::firstNumber(*shown).value_or(coins_);
  menu_.seeCoins(coins_);
  if (!finished_) return;
  LevelRecord record = *finished_;
  finished_.reset();
  record.coinsAfter = coins_;
  summary_.add(record);
  print_(record.line());
  engine_.trace().emit("autoplay", record.line());
}

void Autoplayer::onScreen(Screen screen) {
  screen_ = screen;
  progress();
  if (screen != Screen::Play) fight_.release();
  traceAct("screen " + std::string(nameOf(screen)) + " in " + scene_);
}

void Autoplayer::startLevel() {
  ++games_;
  LevelRecord record;
  record.environment = ScreenView::firstNumber(scene_).value_or(0);
  record.endless = menu_.choice().endless;
  // After a Next press the menu's choice is out of date, so the caption worked out by finishLevel
  // takes precedence; it is empty when the level was reached through the menu.
  record.level = record.endless ? "-" : (!nextCaption_.empty() ? nextCaption_ : menu_.choice().level);
  record.coinsBefore = coins_;
  current_ = record;
  resultNoted_ = false;
  levelStart_ = engine_.time().time();
  level_.beginLevel();
  fight_.beginLevel(record.endless);
}

void Autoplayer::noteResult(Screen screen) {
  // A level can show several result screens in a row, such as a gift and then the completion. Only
  // the first counts, which stops the level's time there.
  if (!current_ || resultNoted_) return;
  resultNoted_ = true;
  fight_.release();
  current_->won = screen != Screen::Failed && screen != Screen::EndlessResults;
  const platform::kit::KitPlayer* player = engine_.service<platform::kit::ShooterKit>().player();
  if (current_->won)
    current_->why = "enemies cleared";
  else
    current_->why = player && player->dead ? "health" : "time";
  current_->seconds = engine_.time().time() - levelStart_;
}

void Autoplayer::finishLevel(bool viaNext) {
  if (!current_) return;
  finished_ = *current_;
  current_.reset();
  // The record is not in the summary yet, hence the 1: with two levels recorded this one is number
  // 3.
  finished_->number = static_cast<int>(summary_.levels().size()) + 1;
  // The coins after it show where the top bar comes back: the next level's objectives or the menu.
  nextCaption_ = viaNext && !finished_->endless ? nextCaption(finished_->level) : std::string();
}

bool Autoplayer::nextGameIsEndless() const {
  // games_ counts levels already begun, so the answer is about the one after them. With
  // endlessEvery at 3 and two begun, (2 + 1) % 3 is 0 and the third is endless; the check for zero
  // also guards the modulo.
  return settings_.endlessEvery > 0 && (games_ + 1) % settings_.endlessEvery == 0;
}

double Autoplayer::now() const {
  // The stuck limit and the level pilot go by unscaled time, whereas a level's recorded seconds
  // come from time().
  return engine_.time().unscaledTime();
}

void Autoplayer::traceAct(const std::string& what) const {
  engine_.trace().emit("autoplay", what);
}

std::string Autoplayer::whereStuck() const {
  std::string buttons;
  for (const std::string& path : view_.pressableButtons()) buttons += (buttons.empty() ? "" : ", ") + path;
  return "no progress for " + std::to_string(static_cast<int>(settings_.stuckSeconds)) + " s in scene " +
         scene_ + " on the " + std::string(nameOf(screen_)) +
         " (buttons: " + (buttons.empty() ? "none" : buttons) + ")";
}

}  // namespace autoplay
