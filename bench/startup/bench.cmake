# The bare window the start-up benchmark compares the application with.
add_executable(bench-startup-bare-window ${dir}/bare_window.cpp ${CMAKE_SOURCE_DIR}/host/src/webview/paint_policy.cpp
  ${CMAKE_SOURCE_DIR}/host/src/platform/gpu_render_node.cpp)
target_include_directories(bench-startup-bare-window PRIVATE ${CMAKE_SOURCE_DIR}/host/src)
target_link_libraries(bench-startup-bare-window PRIVATE PkgConfig::GTK)
