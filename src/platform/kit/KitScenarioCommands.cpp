/*
 * Implements the shooter kit's scenario words and registers them with the global ScenarioCommands.
 * kitCommand picks a handler by the first word; the handlers check their words first and answer
 * badScript for wrong usage, then failed when the scene lacks what they need. walk, aim, goto and
 * collide act through the KitPlayer, kill and damage go through ShooterKit's damage call, and ai
 * and god set kit switches. Targets of aim, goto and collide go through resolveObject.
 */
#include "platform/kit/KitScenarioCommands.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitBoxSolid.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/scenario/ScenarioCommands.h"
#include "platform/scenario/TargetResolver.h"
#include "platform/text/NumberText.h"

namespace platform::kit {
namespace {

using Words = std::vector<std::string>;

ScenarioOutcome bad(std::string why) {
  return ScenarioOutcome::badScript(std::move(why));
}

/// The player and its live agent, or the failure to report.
struct PlayerAt {
  KitPlayer* player = nullptr;
  Agent* agent = nullptr;
};
std::optional<PlayerAt> livePlayer(ShooterKit& kit) {
  KitPlayer* player = kit.player();
  Agent* agent = player ? kit.world().findAgent(player->agentId()) : nullptr;
  // Empty both when the kit has no player and when the player's id finds no agent, so callers can
  // use both pointers without a further check.
  if (!agent) return std::nullopt;
  return PlayerAt{player, agent};
}
ScenarioOutcome noPlayer() {
  return ScenarioOutcome::failed("a live KitPlayer", "none");
}

/// The agent on an object: its player's or NPC's.
const Agent* agentOn(ShooterKit& kit, const GameObject& object) {
  if (const auto* player = object.getComponent<KitPlayer>()) return kit.world().findAgent(player->agentId());
  if (const auto* npc = object.getComponent<KitNpc>()) return kit.world().findAgent(npc->agentId());
  // An object with neither component answers null; aim then falls back to the object's position.
  return nullptr;
}

KitNpc* firstLiving(const std::vector<KitNpc*>& npcs) {
  // Keeps the list's order, so the same list in the same state gives the same NPC each time.
  for (KitNpc* npc : npcs)
    if (npc->alive()) return npc;
  return nullptr;
}

/// The object a target word names ("enemy" included), or the failure.
struct Resolved {
  // Null means outcome holds the failure; callers test this pointer alone and return outcome as it
  // is.
  GameObject* object = nullptr;
  ScenarioOutcome outcome;
};
Resolved resolveObject(Engine& engine, const std::string& target) {
  ShooterKit& kit = engine.service<ShooterKit>();
  // Tested before the TargetResolver, so the bare word enemy never reaches it, even if a scene
  // object has that name.
  if (target == "enemy") {
    KitNpc* enemy = firstLiving(kit.enemies());
    if (!enemy) return {nullptr, ScenarioOutcome::failed("a living enemy", "none")};
    return {&enemy->gameObject(), ScenarioOutcome::ok()};
  }
  const ResolvedTarget resolved = TargetResolver(engine).resolve(target);
  if (!resolved.ok()) return {nullptr, resolved.outcome};
  GameObject* object = TargetResolver::objectOf(resolved.value);
  if (!object) return {nullptr, ScenarioOutcome::failed("an object at " + target, "none")};
  return {object, ScenarioOutcome::ok()};
}

ScenarioOutcome walk(Engine& engine, const Words& words) {
  // A wrong word count leaves both values empty, so one check covers count and number errors.
  const auto x = words.size() == 3 ? NumberText::toFloat(words[1]) : std::nullopt;
  const auto y = words.size() == 3 ? NumberText::toFloat(words[2]) : std::nullopt;
  if (!x || !y) return bad("usage: kit walk X Y (each -1 to 1)");
  const auto at = livePlayer(engine.service<ShooterKit>());
  if (!at) return noPlayer();
  // SetStick clamps, so "kit walk 2 0" is accepted and walks as "1 0". The stick keeps this value
  // until something else sets it, such as another walk, a recorded stick move or the player's
  // death.
  at->player->SetStick(*x, *y);
  return ScenarioOutcome::ok();
}

ScenarioOutcome aim(Engine& engine, const Words& words) {
  if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && words[2] != "head"))
    return bad("usage: kit aim TARGET [head], or kit aim enemy [head]");
  ShooterKit& kit = engine.service<ShooterKit>();
  const auto at = livePlayer(kit);
  if (!at) return noPlayer();
  if (!at->player->look) return ScenarioOutcome::failed("a look controller on the player", "none");
  const Resolved target = resolveObject(engine, words[1]);
  if (!target.object) return target.outcome;
  const Agent* agent = agentOn(kit, *target.object);
  const bool head = words.size() == 3;
  // Only an agent has a chest and a head; for a plain object the word head changes nothing.
  const glm::vec3 point =
      agent ? (head ? agent->headCenter() : agent->chest()) : target.object->transform().position();
  // Aims once, from where the eye is now; nothing here follows a target that moves afterwards.
  at->player->look->aimAt(at->player->eye(), point);
  return ScenarioOutcome::ok();
}

ScenarioOutcome gotoTarget(Engine& engine, const Words& words) {
  if (words.size() != 2) return bad("usage: kit goto TARGET");
  ShooterKit& kit = engine.service<ShooterKit>();
  const auto at = livePlayer(kit);
  if (!at) return noPlayer();
  const Resolved target = resolveObject(engine, words[1]);
  if (!target.object) return target.outcome;
  const glm::vec3 place = target.object->transform().position();
  at->player->placeAt(place);
  return ScenarioOutcome::ok();
}

/// Feet that leave the player's capsule 1 cm into the box's nearest side (its top when the player
/// stands over it), so the next step pushes it out and reports the contact.
glm::vec3 bumpPlace(const Agent& agent, const Aabb& box) {
  const glm::vec3 feet = agent.feet;
  // Clamping the feet to the box gives the box's closest point. The difference then drops the
  // height, which leaves a purely sideways direction out of the box.
  const glm::vec3 nearest = glm::clamp(feet, box.min, box.max);
  glm::vec3 away(feet.x - nearest.x, 0.0f, feet.z - nearest.z);
  const float length = glm::length(away);
  // Feet within the box's footprint give no sideways direction, and dividing by a length near zero
  // would yield garbage, so they go 1 cm below the top instead.
  if (length < 1e-4f) return {feet.x, box.max.y - 0.01f, feet.z};
  away /= length;
  // Keeps the capsule level with the box. The inner max stops the upper bound from falling below
  // the lower one when the box is shorter than the player: a box from 0 to 1 m and a 1.8 m capsule
  // give y = 0.
  const float y = std::clamp(feet.y, box.min.y, std::max(box.min.y, box.max.y - agent.desc.height));
  // With a box side at x = 2, feet at x = 5 and a radius of 0.3, the feet land at x = 2.29, so the
  // capsule reaches 1.99.
  return glm::vec3(nearest.x, y, nearest.z) + away * (agent.desc.radius - 0.01f);
}

ScenarioOutcome collide(Engine& engine, const Words& words) {
  if (words.size() != 2) return bad("usage: kit collide TARGET");
  ShooterKit& kit = engine.service<ShooterKit>();
  const auto at = livePlayer(kit);
  if (!at) return noPlayer();
  const Resolved target = resolveObject(engine, words[1]);
  if (!target.object) return target.outcome;
  const KitBoxSolid* solid = target.object->getComponent<KitBoxSolid>();
  const Aabb* box = solid ? kit.world().findSolid(solid->solidId()) : nullptr;
  // Covers both an object without a KitBoxSolid and one whose solid id finds no box in the world.
  if (!box) return ScenarioOutcome::failed("a KitBoxSolid in the world at " + words[1], "none");
  const glm::vec3 place = bumpPlace(*at->agent, *box);
  at->player->placeAt(place);
  return ScenarioOutcome::ok();
}

void killingHit(ShooterKit& kit, const KitNpc& npc, bool headshot) {
  const Agent* agent = kit.world().findAgent(npc.agentId());
  const KitPlayer* player = kit.player();
  // Deals exactly the hit points the agent has left, credited to the player, or to an empty id
  // when there is none.
  if (agent) kit.damage(npc.agentId(), agent->hitPoints, player ? player->agentId() : AgentId{}, headshot);
}

ScenarioOutcome kill(Engine& engine, const Words& words) {
  const bool headshot = words.size() == 3 && words[2] == "headshot";
  if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && !headshot) ||
      (words[1] != "enemy" && words[1] != "all" && words[1] != "companion"))
    return bad("usage: kit kill enemy [headshot], kit kill all, or kit kill companion");
  ShooterKit& kit = engine.service<ShooterKit>();
  if (words[1] == "all") {
    // A copy, so the loop stays valid if a kill takes an NPC out of the kit's own list.
    const std::vector<KitNpc*> enemies = kit.enemies();
    int killed = 0;
    for (KitNpc* npc : enemies)
      if (npc->alive()) killingHit(kit, *npc, headshot), ++killed;
    return killed > 0 ? ScenarioOutcome::ok() : ScenarioOutcome::failed("a living enemy", "none");
  }
  const bool enemy = words[1] == "enemy";
  KitNpc* npc = firstLiving(enemy ? kit.enemies() : kit.companions());
  if (!npc) return ScenarioOutcome::failed(enemy ? "a living enemy" : "a living companion", "none");
  killingHit(kit, *npc, headshot);
  return ScenarioOutcome::ok();
}

ScenarioOutcome damage(Engine& engine, const Words& words) {
  const auto amount = words.size() == 3 ? NumberText::toFloat(words[2]) : std::nullopt;
  // amount is empty unless there are three words, so the short-circuit keeps words[1] from being
  // read on a shorter command.
  if (!amount || *amount <= 0.0f || (words[1] != "player" && words[1] != "companion"))
    return bad("usage: kit damage player|companion HP (HP above 0)");
  ShooterKit& kit = engine.service<ShooterKit>();
  if (words[1] == "player") {
    const auto at = livePlayer(kit);
    if (!at) return noPlayer();
    // The empty attacker id credits the damage to no agent, unlike killingHit.
    kit.damage(at->player->agentId(), *amount, {});
    return ScenarioOutcome::ok();
  }
  KitNpc* companion = firstLiving(kit.companions());
  if (!companion) return ScenarioOutcome::failed("a living companion", "none");
  kit.damage(companion->agentId(), *amount, {});
  return ScenarioOutcome::ok();
}

// Takes the setter as a member pointer, so ai and god share one word check. The state must be
// named: a bare "kit god" is refused rather than flipped.
ScenarioOutcome toggle(const Words& words, const char* usage, void (ShooterKit::*set)(bool),
                       ShooterKit& kit) {
  if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return bad(usage);
  (kit.*set)(words[1] == "on");
  return ScenarioOutcome::ok();
}

ScenarioOutcome kitCommand(Engine& engine, const Words& words) {
  // A bare "kit" gives an empty verb, which matches no handler and ends at the list of verbs
  // below.
  const std::string verb = words.empty() ? std::string() : words[0];
  ShooterKit& kit = engine.service<ShooterKit>();
  if (verb == "walk") return walk(engine, words);
  if (verb == "aim") return aim(engine, words);
  if (verb == "goto") return gotoTarget(engine, words);
  if (verb == "collide") return collide(engine, words);
  if (verb == "kill") return kill(engine, words);
  if (verb == "damage") return damage(engine, words);
  if (verb == "ai") return toggle(words, "usage: kit ai off|on", &ShooterKit::setAiEnabled, kit);
  if (verb == "god") return toggle(words, "usage: kit god on|off", &ShooterKit::setGodMode, kit);
  return bad("kit takes walk, aim, goto, collide, kill, damage, ai or god");
}

ScenarioOutcome expectEnemies(Engine& engine, const Words& words) {
  const auto count = words.size() == 1 ? NumberText::toWhole<int>(words[0]) : std::nullopt;
  if (!count || *count < 0) return bad("usage: expect enemies N");
  // Counts the kit's list as it stands, the same number that "print enemies" shows.
  const int found = static_cast<int>(engine.service<ShooterKit>().enemies().size());
  if (found == *count) return ScenarioOutcome::ok();
  return ScenarioOutcome::failed(std::to_string(*count) + " enemies", std::to_string(found));
}

}  // namespace

void registerKitScenarioCommands() {
  ScenarioCommands& commands = ScenarioCommands::global();
  commands.addCommand("kit", kitCommand);
  commands.addExpectation("enemies", expectEnemies);
  // The service is looked up when the print runs, so registering needs no engine.
  commands.addPrint("enemies", [](Engine& engine) {
    return std::to_string(engine.service<ShooterKit>().enemies().size());
  });
}

}  // namespace platform::kit
