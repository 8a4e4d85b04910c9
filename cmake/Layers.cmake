# The source layers, lowest first. Each becomes a static library `squadfire_<layer>` that links the
# layer below it; a file may include headers of its own layer and of lower layers only, which the
# test `layers.includes` checks. A folder belongs to the layer whose entry is its longest prefix.
set(SQUADFIRE_LAYERS base core media scenario kit standins autoplay game content backends app)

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
set(SQUADFIRE_LAYER_game profile sdk frontend gameplay)
set(SQUADFIRE_LAYER_content content)
# Backends serve the executable only: the game never sees a library of the platform.
set(SQUADFIRE_LAYER_backends platform/backend)
set(SQUADFIRE_LAYER_app app)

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
