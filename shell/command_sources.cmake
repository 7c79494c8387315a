# Printing the main window, the manual and version windows, the calculator launch.
set(QUORVEL_COMMAND_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/pdf_export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printer_service.h
  ${CMAKE_CURRENT_LIST_DIR}/printer_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/select_printer_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/select_printer_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_form.h
  ${CMAKE_CURRENT_LIST_DIR}/help_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_form.h
  ${CMAKE_CURRENT_LIST_DIR}/about_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculator_launcher.h
  ${CMAKE_CURRENT_LIST_DIR}/calculator_launcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_twips.h
)
