# Tests of the main window MainForm, run offscreen in a folder that holds a known Quorvel.INI, on
# an offscreen screen of a desktop's size (the plugin's own is 800 x 800, where the window would
# scroll).

set(window_runtime_dir ${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime-window)
file(MAKE_DIRECTORY ${window_runtime_dir})
file(CHMOD ${window_runtime_dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(window_data_dir ${CMAKE_CURRENT_BINARY_DIR}/window-data)
# Every close writes the last session; the tests keep theirs in the build folder.
set(window_state_dir ${CMAKE_CURRENT_BINARY_DIR}/xdg-state-window)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/Quorvel.INI ${window_data_dir}/Quorvel.INI COPYONLY)
set(window_offscreen "offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/offscreen_desktop.json")

add_library(quorvel_window_fixture STATIC window_fixture.cpp window_fixture.h)
target_link_libraries(quorvel_window_fixture PUBLIC quorvel_shell quorvel_modal_watcher)

foreach(name main_form_test window_keyboard_test window_events_test window_fixture_test
    window_text_fit_test
    window_startup_test feeder_dialog_test work_files_test window_gating_test)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE quorvel_window_fixture)
  string(REGEX REPLACE "^(window_)?(.*)_test$" "\\2" short ${name})
  add_test(NAME window.${short} COMMAND ${name})
  set_tests_properties(window.${short} PROPERTIES
    WORKING_DIRECTORY ${window_data_dir}
    ENVIRONMENT "QT_QPA_PLATFORM=${window_offscreen};XDG_RUNTIME_DIR=${window_runtime_dir};XDG_STATE_HOME=${window_state_dir}")
endforeach()

# The feeder and gating dialogs once more on screens too short for their groups, where they
# scroll: a netbook's 1024 x 600 and a 1366 x 768 laptop at 1.5x (910 x 512, narrower too).
set(window_small_offscreen "offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/offscreen_small.json")
set(window_laptop_offscreen "offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/data/offscreen_laptop.json")
foreach(name feeder_dialog_test window_gating_test)
  string(REGEX REPLACE "^(window_)?(.*)_test$" "\\2" short ${name})
  add_test(NAME window.${short}_small COMMAND ${name})
  add_test(NAME window.${short}_scaled COMMAND ${name})
  set_tests_properties(window.${short}_small PROPERTIES
    WORKING_DIRECTORY ${window_data_dir}
    ENVIRONMENT "QT_QPA_PLATFORM=${window_small_offscreen};XDG_RUNTIME_DIR=${window_runtime_dir};XDG_STATE_HOME=${window_state_dir}")
  set_tests_properties(window.${short}_scaled PROPERTIES
    WORKING_DIRECTORY ${window_data_dir}
    ENVIRONMENT "QT_QPA_PLATFORM=${window_laptop_offscreen};QT_SCALE_FACTOR=1.5;XDG_RUNTIME_DIR=${window_runtime_dir};XDG_STATE_HOME=${window_state_dir}")
endforeach()

# The window on a real X desktop: Xvfb with the openbox window manager (desktop_session.sh), one
# screen per test. These need the packages xvfb, openbox and x11-utils; a missing one fails them.
add_executable(desktop_window_test desktop_window_test.cpp)
target_link_libraries(desktop_window_test PRIVATE quorvel_window_fixture)
set(desktop_session ${CMAKE_CURRENT_SOURCE_DIR}/desktop_session.sh)
foreach(desktop IN ITEMS large:1280x1024 panel:1366x768 small:1024x600 scaled:1920x1080)
  string(REPLACE ":" ";" parts ${desktop})
  list(GET parts 0 name)
  list(GET parts 1 size)
  set(desktop_env "QUORVEL_DESKTOP=${name}" "XDG_STATE_HOME=${window_state_dir}")
  if(name STREQUAL "scaled")
    list(APPEND desktop_env "QT_SCALE_FACTOR=1.5")
  endif()
  add_test(NAME window.desktop_${name}
           COMMAND bash ${desktop_session} ${size} $<TARGET_FILE:desktop_window_test>)
  set_tests_properties(window.desktop_${name} PROPERTIES
    WORKING_DIRECTORY ${window_data_dir} ENVIRONMENT "${desktop_env}")
endforeach()

# The compiled-in pictures against their PNG files.
add_executable(pictures_test pictures_test.cpp)
target_link_libraries(pictures_test PRIVATE quorvel_shell Qt6::Test)
target_compile_definitions(pictures_test PRIVATE QUORVEL_PICTURE_FOLDER="${QUORVEL_PICTURE_FOLDER}")
add_test(NAME window.pictures COMMAND pictures_test)
set_tests_properties(window.pictures PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The pictures on screens scaled to 200 % and 300 %.
add_executable(window_hidpi_test window_hidpi_test.cpp)
target_link_libraries(window_hidpi_test PRIVATE quorvel_window_fixture)
foreach(scale 2 3)
  add_test(NAME window.hidpi_${scale}x COMMAND window_hidpi_test)
  set_tests_properties(window.hidpi_${scale}x PROPERTIES
    WORKING_DIRECTORY ${window_data_dir}
    ENVIRONMENT "QT_QPA_PLATFORM=${window_offscreen};QT_SCALE_FACTOR=${scale};XDG_RUNTIME_DIR=${window_runtime_dir};XDG_STATE_HOME=${window_state_dir}")
endforeach()
