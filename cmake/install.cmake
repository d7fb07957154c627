# The program finds its files from its own place, so these two folders are fixed and the tree can be moved.
install(TARGETS quinmora DESTINATION bin)
install(DIRECTORY scenes assets/art ${QUINMORA_DATA}/sound ${QUINMORA_DATA}/shader DESTINATION ${QUINMORA_DATA_DIR})
install(FILES assets/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quinmora.svg)

# The entry names the program's place, which `cmake --install --prefix` settles only when it runs.
install(CODE "
  get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/assets/quinmora.desktop.in\" \"${PROJECT_BINARY_DIR}/quinmora.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/quinmora.desktop DESTINATION share/applications)
