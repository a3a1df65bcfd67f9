# The battle layer links the unit screens and the campaign once those layers exist.
set(battle_deps)
foreach(layer units campaign)
  if(TARGET ${layer})
    list(APPEND battle_deps ${layer})
  endif()
endforeach()
varnholt_layer(battle battle ${battle_deps} actors state content app engine host)
