# SPDX-License-Identifier: MIT
# The start-up benchmark on Windows (bench/startup/windows.sh runs it under
# wine64): the same three probes, with the Windows first-paint probe and a
# launcher that times from CreateProcess.
add_library(startup_probe STATIC FirstPaintProbe.cpp FirstPaintReport_win.cpp)
target_link_libraries(startup_probe PUBLIC Qt6::Widgets PRIVATE psapi)
tabletki_warnings(startup_probe)

# GUI programs, as the program is, so Windows starts them the same way.
add_executable(startup_probe_program WIN32 probe_program.cpp)
target_link_libraries(startup_probe_program PRIVATE startup_probe tabletki_ui tabletki_windows_resource)
tabletki_warnings(startup_probe_program)

add_executable(startup_probe_bare WIN32 probe_bare.cpp)
target_link_libraries(startup_probe_bare PRIVATE startup_probe)
tabletki_warnings(startup_probe_bare)

add_executable(startup_probe_widgets WIN32 probe_widgets.cpp)
target_link_libraries(startup_probe_widgets PRIVATE startup_probe)
tabletki_warnings(startup_probe_widgets)

add_executable(startup_launch launch_win.cpp)
tabletki_warnings(startup_launch)
