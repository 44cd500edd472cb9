# The GL context without a display, shared by the driver, the tests and the benchmarks.
add_library(headless_surface STATIC ${PROJECT_SOURCE_DIR}/host/services/HeadlessSurface.cpp)
target_link_libraries(headless_surface PUBLIC PkgConfig::glesv2 PkgConfig::SDL2_image
                                       PRIVATE PkgConfig::egl ${CMAKE_DL_LIBS})
