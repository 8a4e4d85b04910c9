/*
 * Runs the star prompt and builds the links it opens. Check_Star_Count and ClosePrompt both go on
 * to GameStat's LevelCompletePanelActive when a GameStat exists. The mail path stands apart:
 * SendEmail escapes the subject and body and hands the finished link to the application.
 */
#include "gameplay/player/RateUsPanelNew.h"

#include <cctype>
#include <cstdio>

#include "gameplay/player/GameStat.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "sdk/Guarded.h"

namespace {

using guarded::setActive;

std::string storePage(platform::Engine& engine) {
  return "https://play.google.com/store/apps/details?id=" + engine.application().identifier();
}

}  // namespace

void RateUsPanelNew::reflect(platform::TypeBuilder<RateUsPanelNew>& type) {
  type.field("email", &RateUsPanelNew::email)
      .field("subject", &RateUsPanelNew::subject)
      .field("body", &RateUsPanelNew::body)
      .field("thankYouPanel", &RateUsPanelNew::thankYouPanel)
      .field("panelBG", &RateUsPanelNew::panelBG)
      .field("hollowStars", &RateUsPanelNew::hollowStars)
      .field("fillStars", &RateUsPanelNew::fillStars)
      .field("yesBTN", &RateUsPanelNew::yesBTN)
      .field("noBTN", &RateUsPanelNew::noBTN)
      .field("totalStars", &RateUsPanelNew::totalStars)
      .field("OffParent", &RateUsPanelNew::OffParent)
      .operation("Check_Star_Count", &RateUsPanelNew::Check_Star_Count)
      .operation("ClosePrompt", &RateUsPanelNew::ClosePrompt)
      .operation("SendEmail", &RateUsPanelNew::SendEmail)
      .operation("SendEmail_Or_Open_PlayStore", &RateUsPanelNew::SendEmail_Or_Open_PlayStore);
}

void RateUsPanelNew::awake() {
  showFillStars(-1);
}

// Lights the stars up to and including the index: 2 lights the first three, -1 none.
void RateUsPanelNew::showFillStars(int upTo) {
  for (std::size_t i = 0; i < fillStars.size(); ++i) setActive(fillStars[i], static_cast<int>(i) <= upTo);
}

void RateUsPanelNew::Check_Star_Count(int num) {
  showFillStars(-1);
  // num counts from 0, so 3 is stored as four stars and is the lowest choice that opens the store
  // page.
  if (num >= 0 && num <= 4) {
    totalStars = num + 1;
    setActive(yesBTN, true);
    setActive(noBTN, true);
    showFillStars(num);
    gameObject().setActive(false);
    if (num >= 3) engine().application().openUrl(storePage(engine()));
  }
  if (GameStat* stat = GameStat::instance()) stat->LevelCompletePanelActive();
}

void RateUsPanelNew::ClosePrompt() {
  gameObject().setActive(false);
  if (GameStat* stat = GameStat::instance()) stat->LevelCompletePanelActive();
}

// Works byte by byte: letters, digits and - _ . ~ pass, the rest become a percent sign and two hex
// digits. A colon becomes %3A, and a two-byte UTF-8 letter becomes two such groups.
std::string RateUsPanelNew::escapeForMail(const std::string& text) {
  std::string out;
  // The unsigned type matters: isalnum is undefined for most negative values, and a negative byte
  // would print more than two hex digits.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

void RateUsPanelNew::SendEmail() {
  // Escaping keeps an & inside the subject or body from starting a new field of the link.
  engine().application().openUrl("mailto:" + email + "?subject=" + escapeForMail(subject) +
                                 "&body=" + escapeForMail(body));
}

void RateUsPanelNew::SendEmail_Or_Open_PlayStore() {
  engine().application().openUrl(storePage(engine()));
}
