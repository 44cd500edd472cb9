# The system's libraries, as targets named PkgConfig::<name>. tools/setup installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_library(UNIBREAK unibreak REQUIRED)

foreach(name fmt jsoncpp libxml-2.0 glesv2 egl sdl2 SDL2_image SDL2_mixer freetype2 libcurl libsodium cpp-httplib
             sqlite3 gtest gmock benchmark)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()
