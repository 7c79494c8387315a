# The main window MainForm, its panels, keyboard helpers and pictures.
list(APPEND QUORVEL_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application_setup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_scroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/feeder_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/feeder_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fitted_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_extents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_form_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_fit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape_panels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_shortcuts.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/picture_pixels_data.cpp
)

# The pictures are shown from pixel arrays written at build time from their PNG files
# (resources/picture_pixels.cpp), so that start-up decodes no picture. Each NAME has NAME.png,
# NAME@2x.png and NAME@3x.png; a missing one fails the configure.
set(QUORVEL_PICTURES box tube_cylinder cone sphere prism cross_rib window_icon banner about)
set(QUORVEL_PICTURE_FOLDER ${CMAKE_CURRENT_LIST_DIR}/resources)
set(picture_files)
foreach(name IN LISTS QUORVEL_PICTURES)
  foreach(suffix "" "@2x" "@3x")
    set(file ${QUORVEL_PICTURE_FOLDER}/${name}${suffix}.png)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "The picture ${file} is missing")
    endif()
    list(APPEND picture_files ${file})
  endforeach()
endforeach()
add_executable(picture_pixels ${CMAKE_CURRENT_LIST_DIR}/resources/picture_pixels.cpp)
target_link_libraries(picture_pixels PRIVATE Qt6::Gui)
set_target_properties(picture_pixels PROPERTIES AUTOMOC OFF)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/picture_pixels_data.cpp
  COMMAND picture_pixels ${CMAKE_CURRENT_BINARY_DIR}/picture_pixels_data.cpp
          ${QUORVEL_PICTURE_FOLDER} ${QUORVEL_PICTURES}
  DEPENDS picture_pixels ${picture_files}
  COMMENT "Writing the pictures' pixels"
  VERBATIM)

# The pictures are drawn as SVG and shipped as PNG files rendered from them, so that start-up
# loads no SVG plugin. This tool renders them again after a drawing changes (not built by default).
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(render_pictures EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/resources/render_pictures.cpp)
target_link_libraries(render_pictures PRIVATE Qt6::Gui Qt6::Svg)
