# The game finds its content in ../share/purrlark from its own folder, so an installed tree can be moved.
install(TARGETS purrlark DESTINATION bin)

# The built content holds links into the source tree, so those folders are installed from there.
install(DIRECTORY content/levels content/settings content/text DESTINATION share/purrlark)
install(DIRECTORY ${content_output}/art ${content_output}/audio ${content_output}/fonts DESTINATION share/purrlark
    PATTERN ".*" EXCLUDE)

install(FILES ${content_output}/art/ui/app_icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME purrlark.png)

# The entry names the program in full, as the prefix need not be on the path. That is known only while installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/purrlark.desktop.in\" \"${PROJECT_BINARY_DIR}/purrlark.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/purrlark.desktop DESTINATION share/applications)
# What software centres show. Its launchable names the entry above.
install(FILES cmake/example.purrlark.Purrlark.metainfo.xml DESTINATION share/metainfo)
