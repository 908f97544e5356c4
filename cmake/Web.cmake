# The browser build: the libraries come from a prefix of our own (tools/web/libraries.sh), the standard library
# gaps are filled by one header, and there are no threads.

set(TIFFIN_WEB_PREFIX "" CACHE PATH "Where tools/web/libraries.sh put the libraries")
if(NOT IS_DIRECTORY "${TIFFIN_WEB_PREFIX}/lib")
  message(FATAL_ERROR "Set TIFFIN_WEB_PREFIX to the libraries' prefix; ./web.sh does")
endif()

add_compile_options(-include ${PROJECT_SOURCE_DIR}/src/platform/web/LibraryGaps.h -fexceptions)
add_link_options(-fexceptions)

# The JSON library is headers only; a folder of its own keeps the rest of the machine's headers out.
set(json_headers ${PROJECT_BINARY_DIR}/json-headers)
file(MAKE_DIRECTORY ${json_headers})
file(CREATE_LINK /usr/include/nlohmann ${json_headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_headers})

add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml SYSTEM INTERFACE ${TIFFIN_WEB_PREFIX}/include)
target_link_libraries(pugixml::pugixml INTERFACE ${TIFFIN_WEB_PREFIX}/lib/libpugixml.a)

add_library(Threads::Threads INTERFACE IMPORTED)

add_library(PkgConfig::SDL INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL SYSTEM INTERFACE ${TIFFIN_WEB_PREFIX}/include/SDL2
                                                           ${TIFFIN_WEB_PREFIX}/include)
target_link_libraries(PkgConfig::SDL INTERFACE
  ${TIFFIN_WEB_PREFIX}/lib/libSDL2_mixer.a ${TIFFIN_WEB_PREFIX}/lib/libSDL2_image.a
  ${TIFFIN_WEB_PREFIX}/lib/libSDL2.a ${TIFFIN_WEB_PREFIX}/lib/libpng16.a ${TIFFIN_WEB_PREFIX}/lib/libjpeg.a
  ${TIFFIN_WEB_PREFIX}/lib/libz.a)

# The compiler runs its JavaScript parts under whichever node comes first, which finds Debian's modules only
# if told; so that a plain `cmake --build` links too.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")
