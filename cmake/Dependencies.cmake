# Finds the Debian packages the build stands on; scripts/setup.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
# Meshes are read by tinyobjloader (a CMake config); clip lengths are counted by libsndfile (pkg-config).
find_package(tinyobjloader REQUIRED CONFIG)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)

# Recast/Detour ship neither a CMake config nor a pkg-config file on Debian.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
  add_library(Recast::${lib} UNKNOWN IMPORTED)
  set_target_properties(Recast::${lib} PROPERTIES IMPORTED_LOCATION ${RECAST_${lib}_LIBRARY}
                                                  INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()

find_path(TWEENY_INCLUDE_DIR tweeny/easing.h REQUIRED)
add_library(Tweeny::Tweeny INTERFACE IMPORTED)
set_target_properties(Tweeny::Tweeny PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TWEENY_INCLUDE_DIR})

if(WEDDING_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(WEDDING_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
