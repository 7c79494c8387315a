# Tests of the main window MainForm, run offscreen in a folder that holds a known Quorvel.INI.

set(window_runtime_dir ${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime-window)
file(MAKE_DIRECTORY ${window_runtime_dir})
file(CHMOD ${window_runtime_dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(window_data_dir ${CMAKE_CURRENT_BINARY_DIR}/window-data)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/Quorvel.INI ${window_data_dir}/Quorvel.INI COPYONLY)

add_library(quorvel_window_fixture STATIC window_fixture.cpp window_fixture.h)
target_link_libraries(quorvel_window_fixture PUBLIC quorvel_shell Qt6::Test)

foreach(name main_form_test window_keyboard_test window_events_test window_fixture_test
    window_startup_test feeder_dialog_test)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE quorvel_window_fixture)
  string(REGEX REPLACE "^(window_)?(.*)_test$" "\\2" short ${name})
  add_test(NAME window.${short} COMMAND ${name})
  set_tests_properties(window.${short} PROPERTIES
    WORKING_DIRECTORY ${window_data_dir}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${window_runtime_dir}")
endforeach()
