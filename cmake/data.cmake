# The game reads its files from this folder beside bin, apart from share/quinmora, where the player's saves
# lie when it is installed in the home folder. In the build folder the layouts and the art are links to the
# sources, so that a change to either needs no build.
set(QUINMORA_DATA_DIR share/quinmora-game)
set(QUINMORA_DATA ${PROJECT_BINARY_DIR}/${QUINMORA_DATA_DIR})
file(MAKE_DIRECTORY ${QUINMORA_DATA})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/scenes ${QUINMORA_DATA}/scenes SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/art ${QUINMORA_DATA}/art SYMBOLIC)

# Each shader is baked for every graphics interface that Qt may pick.
file(GLOB shaders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/shader/*.frag)
file(MAKE_DIRECTORY ${QUINMORA_DATA}/shader)
foreach(shader IN LISTS shaders)
  cmake_path(GET shader FILENAME name)
  set(baked ${QUINMORA_DATA}/shader/${name}.qsb)
  add_custom_command(OUTPUT ${baked} DEPENDS ${shader} VERBATIM
    COMMAND Qt6::qsb --glsl "100 es,120,150" --hlsl 50 --msl 12 -o ${baked} ${shader})
  list(APPEND baked_shaders ${baked})
endforeach()
add_custom_target(quinmora-shaders DEPENDS ${baked_shaders})
