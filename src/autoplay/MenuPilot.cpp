#include "autoplay/MenuPilot.h"

#include <array>
#include <string_view>

#include "autoplay/ScreenView.h"

namespace autoplay {

namespace {

constexpr int kWeapons = 17;
constexpr int kTeamMembers = 3;
constexpr int kEnvironments = 6;
constexpr int kLevelsPerEnvironment = 10;
/// Grenades and medic kits it keeps in stock.
constexpr int kGrenadeStock = 3;
constexpr int kMedicKitStock = 2;
constexpr int kCheapestConsumable = 250;
/// A team-mate is bought only with this much left for weapons, which matter more in a fight.
constexpr int kTeamReserve = 1000;

// Buttons that close what they sit on, in the order a player would choose among them.
constexpr std::array<std::string_view, 15> kCloseButtons{
    "GenericPopup/Window/PopupCloseButton",
    "CashBundlesScreen/UIRoot/StoreCloseButton",
    "VideoRewards/Confirmation/ConfirmationOkButton",
    "TopBar/ExitPanel/NoBtn",
    "SettingsPanel/UIRoot/SettingsCloseButton",
    "RateUsDialog/Window/RateNo",
    "ExitDialog/Window/ExitNo",
    "MoreGamesDialog/Window/MoreGamesNo",
    "PrivacyDialog/Window/PrivacyYes",
    "GraphicsQuality/Window/QualityMedium",
    "Talents/TalentsBackButton",
    "RankingClose",
    "ProfileClose",
    "DailyRewards/DailyCloseButton",
    "VideoRewards/Panel/CloseButton",
};

std::string indexed(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

}  // namespace

void MenuPilot::beginRoad(bool endless) {
  const int budget = budget_;
  *this = MenuPilot();
  budget_ = budget;
  endless_ = endless;
  choice_.endless = endless;
}

bool MenuPilot::buy(const ScreenView& view, std::string_view button, int price) {
  if (!view.press(button)) return false;
  budget_ -= price;
  return true;
}

bool MenuPilot::act(Screen screen, const ScreenView& view) {
  switch (screen) {
    case Screen::PrivacyNotice: return view.press("PrivacyPolicy/LinkButton");
    case Screen::Dialog: return dismiss(view);
    case Screen::DailyReward: return dailyReward(view);
    case Screen::MainPage: return mainPage(view);
    case Screen::Modes: return modes(view);
    case Screen::Levels: return levels(view);
    case Screen::Team: return team(view);
    case Screen::Weapons: return weapons(view);
    case Screen::Grenades: return grenades(view);
    default: return false;
  }
}

bool MenuPilot::dismiss(const ScreenView& view) {
  for (std::string_view button : kCloseButtons)
    if (view.press(button)) return true;
  return false;
}

bool MenuPilot::dailyReward(const ScreenView& view) {
  // Take what the calendar gives, then close it.
  return view.press("DailyRewards/ClaimButton") ||
         view.press("DailyRewards/RewardPanel/RewardPanelOkButton") ||
         view.press("DailyRewards/DailyCloseButton");
}

bool MenuPilot::mainPage(const ScreenView& view) {
  if (!teamVisited_ && budget_ >= kTeamReserve) {
    teamVisited_ = true;
    if (view.press("MainMenuPanel/TeamBtn")) return true;
  }
  // The mode panel, not Start: only the mode panel stores the mode, and a level played with no mode
  // stored shows no failed panel when it is lost.
  return view.press("MainMenuPanel/ModesBtn") || view.press("MainMenuPanel/StartBtn");
}

bool MenuPilot::modes(const ScreenView& view) {
  return view.press(endless_ ? "ModeSelection/EndlessBtn" : "ModeSelection/CampaignBtn");
}

bool MenuPilot::levels(const ScreenView& view) {
  // From the highest environment down: an environment whose tab shows no open level is still locked.
  while (environment_ >= 1) {
    const std::string tab = indexed("LevelSelection/Environments/Env", environment_);
    if (!view.showing(tab + "/Selected")) {
      if (view.press(tab)) return true;
      --environment_;
      continue;
    }
    for (int level = kLevelsPerEnvironment; level >= 1; --level) {
      const std::string path = indexed("LevelSelection/Levels/Level", level);
      if (!view.pressable(path)) continue;
      choice_.level = view.text(path + "/Caption").value_or(std::to_string(level));
      return view.press(path);
    }
    --environment_;
  }
  return false;
}

bool MenuPilot::team(const ScreenView& view) {
  // From the best team-mate down: buy it when the coins allow, choose the best one owned.
  while (!teamDone_ && teamMember_ >= 1) {
    const std::string thumbnail = indexed("TeamSelection/Thumbnails/Member", teamMember_);
    if (!view.showing(thumbnail + "/Highlight")) {
      if (view.press(thumbnail)) return true;
      --teamMember_;
      continue;
    }
    if (view.press("TeamSelection/TeamSelectBtn")) return teamDone_ = true;
    const auto price = view.number("TeamSelection/PriceBar/Price");
    if (view.pressable("TeamSelection/TeamPurchaseBtn") && price && budget_ - *price >= kTeamReserve)
      return buy(view, "TeamSelection/TeamPurchaseBtn", *price);
    // Owned and already chosen, or out of reach: the next one down.
    if (!view.pressable("TeamSelection/TeamPurchaseBtn")) teamDone_ = true;
    --teamMember_;
  }
  return view.press("TeamSelection/TeamBackBtn");
}

bool MenuPilot::weapons(const ScreenView& view) {
  if (!chosenWeapon_) {
    if (surveyWeapons(view)) return true;
    chooseWeapon();
    if (!chosenWeapon_) return false;
  }
  const std::string thumbnail = indexed("WeaponSelection/Thumbnails/Gun", *chosenWeapon_);
  // Back from the grenade panel the screen may show another weapon: show the chosen one again.
  if (!view.showing(thumbnail + "/Highlight")) return view.press(thumbnail);
  if (!view.pressable("WeaponSelection/SelectBtn")) {
    const auto price = view.number("WeaponSelection/CoinsBadge/Price");
    // Too few coins would open the coin offers: buy only what the price label says is affordable.
    if (price && *price <= budget_ && buy(view, "WeaponSelection/PurchaseBtn", *price)) return true;
    chosenWeapon_ = 1;  // out of reach after all: the weapon every player has
    return view.press(indexed("WeaponSelection/Thumbnails/Gun", 1));
  }
  if (!grenadesVisited_ && budget_ >= kCheapestConsumable) {
    grenadesVisited_ = true;
    if (view.press("WeaponSelection/GrenadesBtn")) return true;
  }
  choice_.weapon = view.text("WeaponSelection/InfoPanel/Name").value_or("");
  return view.press("WeaponSelection/SelectBtn");
}

bool MenuPilot::surveyWeapons(const ScreenView& view) {
  while (weapon_ >= 1) {
    const std::string thumbnail = indexed("WeaponSelection/Thumbnails/Gun", weapon_);
    if (!weaponShown_) {
      weaponShown_ = true;
      if (view.press(thumbnail)) return true;
      // A thumbnail that cannot be pressed shows nothing: the next one down.
    } else if (view.showing(thumbnail + "/Highlight")) {
      looks_.push_back(lookAtWeapon(view, weapon_));
    }
    --weapon_;
    weaponShown_ = false;
  }
  return false;
}

MenuPilot::WeaponLook MenuPilot::lookAtWeapon(const ScreenView& view, int number) {
  WeaponLook look{number, view.pressable("WeaponSelection/SelectBtn") != nullptr,
                  view.number("WeaponSelection/CoinsBadge/Price").value_or(0), 0.0f};
  // What the stat bars promise in a fight: damage at the rate it comes, where it is aimed.
  const auto damage = view.fill("WeaponSelection/InfoPanel/Stats/Damage/Bar/Fill");
  const auto rate = view.fill("WeaponSelection/InfoPanel/Stats/FireRate/Bar/Fill");
  const auto accuracy = view.fill("WeaponSelection/InfoPanel/Stats/Accuracy/Bar/Fill");
  // Without the bars, the later weapons of the list are the better ones.
  look.score = damage && rate && accuracy ? *damage * *rate * *accuracy : static_cast<float>(number) * 1e-3f;
  return look;
}

void MenuPilot::chooseWeapon() {
  const WeaponLook* best = nullptr;
  for (const WeaponLook& look : looks_)
    if ((look.owned || look.price <= budget_) && (!best || look.score > best->score)) best = &look;
  chosenWeapon_ = best ? best->number : 1;
}

bool MenuPilot::grenades(const ScreenView& view) {
  const bool kits = view.showing("GrenadeMedicSelection/MedicKitSpecs");
  const int owned = view.number(kits ? "GrenadeMedicSelection/MedicKitCount/Count"
                                     : "GrenadeMedicSelection/GrenadeCount/Count")
                        .value_or(0);
  const int price = view.number("GrenadeMedicSelection/PriceBar/Price").value_or(1 << 30);
  if (owned < (kits ? kMedicKitStock : kGrenadeStock) && price <= budget_)
    return buy(view, "GrenadeMedicSelection/BuyBtn", price);
  if (!kits && !kitsSide_) {
    kitsSide_ = true;
    return view.press("GrenadeMedicSelection/RightArrow");
  }
  return view.press("GrenadeMedicSelection/GrenadeBackBtn");
}

}  // namespace autoplay
