# Printing the main window (through the print module, below), the manual and version windows, the
# calculator launch.
set(QUORVEL_COMMAND_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/pdf_export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing.h
  ${CMAKE_CURRENT_LIST_DIR}/printing_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/select_printer_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/select_printer_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_form.h
  ${CMAKE_CURRENT_LIST_DIR}/help_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_form.h
  ${CMAKE_CURRENT_LIST_DIR}/about_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calculator_launcher.h
  ${CMAKE_CURRENT_LIST_DIR}/calculator_launcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/twips.h
  ${CMAKE_CURRENT_LIST_DIR}/gating_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/gating_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gating_drawing.h
  ${CMAKE_CURRENT_LIST_DIR}/gating_drawing.cpp
)

# The print module (printing.h): everything that needs Qt Print Support, loaded at the first print
# or PDF export instead of at start-up.
set(QUORVEL_PRINT_MODULE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/printing.h
  ${CMAKE_CURRENT_LIST_DIR}/printing_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printer_service.h
  ${CMAKE_CURRENT_LIST_DIR}/printer_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cups_status.h
  ${CMAKE_CURRENT_LIST_DIR}/cups_status.cpp
)
