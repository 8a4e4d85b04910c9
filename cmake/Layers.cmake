# The source layers, lowest first. Each becomes a static library `squadfire_<layer>` that links the
# layer below it; a file may include headers of its own layer and of lower layers only, which the
# test `layers.includes` checks. A folder belongs to the layer whose entry is its longest prefix.
set(SQUADFIRE_LAYERS base core media scenario kit standins autoplay profile sdk frontend gameplay content
  backends app)

# What the engine is built on: no objects or components here. The mixer the engine owns is here; the
# audio source component is a widget-level piece above the engine.
set(SQUADFIRE_LAYER_base platform/log platform/json platform/text platform/assets platform/device
  platform/input platform/net platform/store platform/audio/AudioSystem. platform/audio/AudioClip.)
# The engine: objects, components and their reflection, time, the trace, scenes and the files they are
# built from. These know one another (a component has a type, the engine builds scenes), so they form
# one layer.
set(SQUADFIRE_LAYER_core platform/core platform/reflect platform/time platform/trace platform/scene)
# The touch controls are an input device the runner drives, so they sit below the scenario tool.
set(SQUADFIRE_LAYER_media platform/ui platform/render platform/audio platform/touch platform/EngineTypes)
set(SQUADFIRE_LAYER_scenario platform/scenario)
# The kit sits above the scenario tool only for its own console commands.
set(SQUADFIRE_LAYER_kit platform/kit platform/minimap platform/squad)
set(SQUADFIRE_LAYER_standins platform/ads platform/analytics platform/crosspromo platform/native
  platform/StandIn)
# The bot plays as a player does, through widgets and touch controls: below the game, it cannot see
# a game component.
set(SQUADFIRE_LAYER_autoplay autoplay)
# The game, in four layers. Calls run downwards only: where a lower layer has news for a higher one
# (stock was added, the top bar's settings button was pressed) it raises a notice
# (platform/core/Signal.h) that the higher one connects to. Inside a layer too, files include one
# another one way (the test `layers.no_include_circle`).
# The profile: the facade over the stored profile, its key table and the start-up sequence. A new
# stored value or profile key goes here; it opens no screen.
set(SQUADFIRE_LAYER_profile profile)
# The maker's SDK: ads, analytics, logs, native alerts and the sound manager. A new outside service
# goes here; it may read the profile, never a screen.
set(SQUADFIRE_LAYER_sdk sdk)
# The screens outside a fight and the panels every scene shares: the menu and its dialogs, the top
# bar, the settings panel, the message popup, selection, rewards, shop and social. A new screen or
# panel goes here, even one a level shows; it knows no level.
set(SQUADFIRE_LAYER_frontend frontend)
# The fight: level set-up and rules, waves, results and rewards, the player's glue to the kit, the
# in-level panels and props. A new rule of play or component of a level goes here; it may open any
# screen of the frontend.
set(SQUADFIRE_LAYER_gameplay gameplay)
set(SQUADFIRE_LAYER_content content)
# Backends serve the executable only: the game never sees a library of the platform.
set(SQUADFIRE_LAYER_backends platform/backend)
set(SQUADFIRE_LAYER_app app)

# The game's layers, whose files `layers.no_include_circle` checks.
set(SQUADFIRE_GAME_LAYERS profile sdk frontend gameplay)

# An entry ending in "." names the files of one name ("platform/audio/AudioClip." is AudioClip.h and
# AudioClip.cpp).

# Sets `out` to the layer of a path relative to src/ ("platform/core/Engine.h"), or "" when none.
function(squadfire_layer_of path out)
  set(best "")
  set(bestLength 0)
  foreach(layer ${SQUADFIRE_LAYERS})
    foreach(prefix ${SQUADFIRE_LAYER_${layer}})
      string(LENGTH "${prefix}" length)
      string(SUBSTRING "${path}" 0 ${length} head)
      if(head STREQUAL prefix AND length GREATER bestLength)
        set(best ${layer})
        set(bestLength ${length})
      endif()
    endforeach()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Sets `out` to the rank of a layer (0 for the lowest).
function(squadfire_layer_rank layer out)
  list(FIND SQUADFIRE_LAYERS "${layer}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()
