# Fails when a file of a game layer includes a header of a layer it must not use, naming
# the file, the line and the header: the link check (layer_check.cpp) cannot see a header
# whose inline code calls nothing.
#
#   cmake -DSOURCE=repo -P include_check.cmake
#
# app/ includes the engine alone (never a backend, a screen, the framework or a room);
# screens/ and rooms/framework/ include app and the engine; rooms/ include the framework,
# the table of rooms and the engine, and reach app only through the framework. The
# programs in programs/ put the layers together and may include any of them.

cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED SOURCE)
  message(FATAL_ERROR "include_check.cmake needs -DSOURCE=...")
endif()

set(backends "^engine/(sdl|web)/")
# layer: files, then the prefixes its includes may start with
set(app_files "app/*.h;app/*.cpp")
set(app_allowed "^app/;^engine/")
set(screens_files "screens/*.h;screens/*.cpp")
set(screens_allowed "^screens/;^app/;^engine/")
set(roomframework_files "rooms/framework/*.h;rooms/framework/*.cpp")
set(roomframework_allowed "^rooms/framework/;^app/;^engine/")
set(rooms_files "rooms/*.h;rooms/*.cpp")
set(rooms_allowed "^rooms/framework/;^rooms/rooms\\.h$;^engine/")

set(faults "")
foreach(layer app screens roomframework rooms)
  set(globs "")
  foreach(g ${${layer}_files})
    list(APPEND globs "${SOURCE}/${g}")
  endforeach()
  file(GLOB files ${globs})
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^#include \"")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(NOT header MATCHES "/")
        continue()  # beside the file
      endif()
      set(ok FALSE)
      foreach(prefix ${${layer}_allowed})
        if(header MATCHES "${prefix}")
          set(ok TRUE)
        endif()
      endforeach()
      if(header MATCHES "${backends}")
        set(ok FALSE)
      endif()
      if(NOT ok)
        file(RELATIVE_PATH where "${SOURCE}" "${f}")
        string(APPEND faults "${where}: includes \"${header}\", which the ${layer} layer may not use\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}Move the code to a layer that may use it, or reach it through the layer below.")
endif()
