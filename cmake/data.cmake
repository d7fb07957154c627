# The game reads its files from share/quinmora beside bin. In the build folder the layouts and the art are
# links to the sources, so that a change to either needs no build.
set(QUINMORA_DATA ${PROJECT_BINARY_DIR}/share/quinmora)
file(MAKE_DIRECTORY ${QUINMORA_DATA})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/scenes ${QUINMORA_DATA}/scenes SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/art ${QUINMORA_DATA}/art SYMBOLIC)
