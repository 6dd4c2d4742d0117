# `cmake --install build --prefix P`: P/bin/orvane with its resources in
# P/share/orvane (the executable looks there, relative to itself), a desktop
# entry and the icon for the menus.
install(TARGETS orvane RUNTIME DESTINATION bin)
install(DIRECTORY ${ORVANE_RESOURCE_DIR}/ DESTINATION share/orvane)
install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/orvane.desktop DESTINATION share/applications)

set(icon ${PROJECT_SOURCE_DIR}/web/shell/icon.svg)
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps RENAME orvane.svg)
# Menus that take no SVG get bitmaps of it.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_bitmaps)
foreach(size 48 256)
  set(bitmap ${CMAKE_BINARY_DIR}/icons/${size}/orvane.png)
  add_custom_command(OUTPUT ${bitmap}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${bitmap} ${icon}
    DEPENDS ${icon}
    COMMENT "Rendering the ${size} px app icon")
  install(FILES ${bitmap} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND icon_bitmaps ${bitmap})
endforeach()
add_custom_target(orvane_icons ALL DEPENDS ${icon_bitmaps})
