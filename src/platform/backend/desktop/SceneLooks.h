#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>

namespace platform::desktop {

/// How a scene's world is coloured: sky, fog, solids (by tag, else floor or wall), factions, and the
/// trigger volumes worth showing (flags, doors, goals) by tag. Read from the shipped text file
/// "SceneLooks": a "default" look and per-scene looks that override it member by member.
struct SceneLook {
  glm::vec3 sky{0.52f, 0.68f, 0.86f};
  glm::vec3 fog{0.62f, 0.70f, 0.80f};
  float fogStart = 25.0f;  ///< m from the eye where fog begins
  float fogEnd = 90.0f;    ///< m where it hides everything
  glm::vec3 floor{0.42f, 0.44f, 0.40f};
  glm::vec3 wall{0.62f, 0.58f, 0.52f};
  std::map<std::string, glm::vec3, std::less<>> tags;     ///< solids' colours by tag
  std::map<std::string, glm::vec3, std::less<>> markers;  ///< triggers drawn, by tag
  std::map<int, glm::vec3> factions;                      ///< agents' colours by faction

  glm::vec3 factionColor(int faction) const;
};

/// The looks of every scene, from the file's text. A fault in it (bad JSON, a colour that is not three
/// numbers) is logged as a warning naming the place, and the built-in look stands in for what was wrong.
class SceneLooks {
 public:
  static SceneLooks parse(std::string_view text);
  /// The scene's look: the default one with the scene's own members on top.
  const SceneLook& of(std::string_view sceneName) const;

 private:
  SceneLook default_;
  std::map<std::string, SceneLook, std::less<>> scenes_;
};

}  // namespace platform::desktop
