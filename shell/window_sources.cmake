# The main window MainForm, its panels, keyboard helpers and pictures.
list(APPEND QUORVEL_WINDOW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/application_setup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form_widgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape_panels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_shortcuts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resources/pictures.qrc
)
