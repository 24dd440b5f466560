# The bare window the start-up benchmark compares the application with.
add_executable(bench-startup-bare-window ${dir}/bare_window.cpp)
target_link_libraries(bench-startup-bare-window PRIVATE PkgConfig::GTK)
