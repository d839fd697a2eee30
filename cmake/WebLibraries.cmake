# The libraries of the WebAssembly build: static archives that tools/web builds with emcc from
# Debian's source packages into CD_WEB_PREFIX. They are named by path, under the targets the
# native build gets from find_package, because naming them by -l would switch on emscripten's
# own downloaded ports.
set(CD_WEB_PREFIX "" CACHE PATH "Prefix of the libraries built for the web (tools/web deps)")
if(NOT EXISTS "${CD_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No web libraries in '${CD_WEB_PREFIX}': build with tools/web build")
endif()

function(cd_web_library target)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set(archives)
    foreach(name IN LISTS ARGN)
        list(APPEND archives "${CD_WEB_PREFIX}/lib/lib${name}.a")
    endforeach()
    set_target_properties(${target} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${CD_WEB_PREFIX}/include;${CD_WEB_PREFIX}/include/SDL2"
        INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

cd_web_library(SDL2::SDL2 SDL2)
cd_web_library(SDL2_image::SDL2_image SDL2_image)
cd_web_library(SDL2_ttf::SDL2_ttf SDL2_ttf freetype)
cd_web_library(SDL2_mixer::SDL2_mixer SDL2_mixer)
cd_web_library(glm::glm)
cd_web_library(pugixml::pugixml pugixml)
cd_web_library(SQLite::SQLite3 sqlite3)
cd_web_library(spdlog::spdlog spdlog fmt)
set_property(TARGET spdlog::spdlog APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS
    SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
cd_web_library(CLI11::CLI11)
cd_web_library(PkgConfig::NETTLE nettle)
