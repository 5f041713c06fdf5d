# The Qt 6 Widgets program on top of the core, and its tests: on the offscreen platform, the
# splash on a real X server.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

file(GLOB WINDOW_SOURCES CONFIGURE_DEPENDS src/windows/*.cpp src/windows/*.h src/windows/*.qrc)
list(FILTER WINDOW_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(zovjak_windows STATIC ${WINDOW_SOURCES})
target_link_libraries(zovjak_windows PUBLIC zovjak_window_logic Qt6::Widgets)

add_executable(zovjak-controle src/windows/main.cpp)
target_link_libraries(zovjak-controle PRIVATE zovjak_windows)

# A window test: a program of its own from the given sources, run with the given environment.
function(add_window_test test_name environment)
  add_executable(${test_name} ${ARGN})
  target_include_directories(${test_name} PRIVATE tests)
  target_link_libraries(${test_name} PRIVATE zovjak_windows Qt6::Test)
  target_compile_definitions(${test_name} PRIVATE ZOVJAK_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${test_name} COMMAND ${test_name})
  set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

file(GLOB WINDOW_TESTS CONFIGURE_DEPENDS tests/windows/*_test.cpp)
list(FILTER WINDOW_TESTS EXCLUDE REGEX "/splash_x11_test\\.cpp$")
foreach(test_source ${WINDOW_TESTS})
  get_filename_component(test_name ${test_source} NAME_WE)
  add_window_test(${test_name} "QT_QPA_PLATFORM=offscreen;LC_ALL=C" ${test_source})
endforeach()

# The splash on a real desktop: the test starts an X server (Xvfb) with a window manager
# (openbox) of its own and chooses the xcb platform on that display itself.
add_window_test(splash_x11_test "LC_ALL=C"
  tests/windows/splash_x11_test.cpp tests/windows/xvfb_desktop.cpp)

# Test tooling: the README's screenshot of the main window after a run.
add_executable(zovjak-screenshot tests/windows/screenshot_tool.cpp)
target_include_directories(zovjak-screenshot PRIVATE tests)
target_link_libraries(zovjak-screenshot PRIVATE zovjak_windows)
target_compile_definitions(zovjak-screenshot PRIVATE ZOVJAK_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")

# Benchmark of the windows on the offscreen platform (run by scripts/bench.sh --window; not
# part of the tests).
add_executable(zovjak-window-bench bench/window_bench.cpp bench/window_run_bench.cpp
  bench/selection_list_bench.cpp)
target_link_libraries(zovjak-window-bench PRIVATE zovjak_windows zovjak_bench_support)
