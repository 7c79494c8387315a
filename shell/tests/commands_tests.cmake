# Tests of the window commands: printing against a real CUPS server, the manual and version
# windows, the calculator launch. All run offscreen.

set(commands_runtime_dir ${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime-commands)
file(MAKE_DIRECTORY ${commands_runtime_dir})
file(CHMOD ${commands_runtime_dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(commands_env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${commands_runtime_dir})

function(quorvel_commands_test name)
  add_executable(${name} ${name}.cpp test_window.h)
  target_link_libraries(${name} PRIVATE quorvel_shell quorvel_modal_watcher)
endfunction()

quorvel_commands_test(select_printer_test)
quorvel_commands_test(manual_window_test)
quorvel_commands_test(version_calculator_test)
quorvel_commands_test(print_window_test)
quorvel_commands_test(print_no_printer_test)
# These two make printers of their own.
target_link_libraries(manual_window_test PRIVATE Qt6::PrintSupport)
target_link_libraries(print_no_printer_test PRIVATE Qt6::PrintSupport)

add_test(NAME commands.select_printer COMMAND select_printer_test)
add_test(NAME commands.manual_window COMMAND manual_window_test)
add_test(NAME commands.version_calculator COMMAND version_calculator_test)
set_tests_properties(commands.select_printer commands.version_calculator
  PROPERTIES ENVIRONMENT "${commands_env}")
# The manual prints into a PDF file. Its print dialog must not offer a CUPS queue: were the
# print server of the printing tests up meanwhile, accepting the dialog would send the job there.
set_tests_properties(commands.manual_window PROPERTIES
  ENVIRONMENT "${commands_env};CUPS_SERVER=${CMAKE_CURRENT_BINARY_DIR}/no-cups-server.sock")

# Printing on a CUPS scheduler of the tests' own, on its own socket, that the fixture starts and
# stops; a system scheduler may run meanwhile. When it cannot start (no cups, no root), the
# printing tests report SKIP with the reason, which CTest counts as skipped.
set(commands_cups_state ${CMAKE_CURRENT_BINARY_DIR}/cups-state)
set(commands_cups_fixture ${CMAKE_CURRENT_SOURCE_DIR}/cups_fixture.sh)
add_test(NAME commands.cups_start COMMAND bash ${commands_cups_fixture} start ${commands_cups_state})
add_test(NAME commands.cups_stop COMMAND bash ${commands_cups_fixture} stop ${commands_cups_state})
add_test(NAME commands.print_window COMMAND print_window_test)
set_tests_properties(commands.cups_start PROPERTIES FIXTURES_SETUP commands_cups)
set_tests_properties(commands.cups_stop PROPERTIES FIXTURES_CLEANUP commands_cups)
set_tests_properties(commands.print_window PROPERTIES
  FIXTURES_REQUIRED commands_cups
  ENVIRONMENT "${commands_env};QUORVEL_CUPS_STATE=${commands_cups_state};CUPS_SERVER=${commands_cups_state}/cups.sock"
  SKIP_REGULAR_EXPRESSION "SKIP   : ")
set_tests_properties(commands.cups_start commands.cups_stop commands.print_window
  PROPERTIES RESOURCE_LOCK cups_server)

# No printer at all: the CUPS client is pointed at a server that does not exist.
add_test(NAME commands.print_no_printer COMMAND print_no_printer_test)
set_tests_properties(commands.print_no_printer PROPERTIES
  ENVIRONMENT "${commands_env};CUPS_SERVER=${CMAKE_CURRENT_BINARY_DIR}/no-cups-server.sock")

# The gating dialog over its window model.
add_executable(gating_dialog_test gating_dialog_test.cpp)
target_link_libraries(gating_dialog_test PRIVATE quorvel_shell Qt6::Test)
add_test(NAME commands.gating_dialog COMMAND gating_dialog_test)
set_tests_properties(commands.gating_dialog PROPERTIES ENVIRONMENT "${commands_env}")

# Printing without the print module: the test runs from a folder where none is found.
quorvel_commands_test(print_module_missing_test)
set_target_properties(print_module_missing_test PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/without-print-module)
add_test(NAME commands.print_module_missing COMMAND print_module_missing_test)
set_tests_properties(commands.print_module_missing PROPERTIES ENVIRONMENT "${commands_env}")

add_test(NAME commands.print_module
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/print_module_test.sh $<TARGET_FILE:quorvel>
                 $<TARGET_FILE:quorvel_print>)
