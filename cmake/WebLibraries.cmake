# The browser build's libraries under the names the desktop build finds: SDL2, Bullet, SQLite,
# stb and tinygltf built by scripts/web-deps into $SKITTER_WEB_CACHE/prefix; OpenAL and
# WebGL 2 come with emscripten; GLM, nlohmann/json and CLI11 are headers.
set(SKITTER_WEB_PREFIX "$ENV{SKITTER_WEB_CACHE}/prefix" CACHE PATH "web libraries built by scripts/web-deps")
if(NOT EXISTS "${SKITTER_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${SKITTER_WEB_PREFIX}: run scripts/web-deps (make web does)")
endif()

function(skitter_web_library name)
  cmake_parse_arguments(L "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM L_LIBS PREPEND "${SKITTER_WEB_PREFIX}/lib/")
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${L_LIBS}"
    INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}" INTERFACE_COMPILE_DEFINITIONS "${L_DEFINES}")
endfunction()

set(inc "${SKITTER_WEB_PREFIX}/include")
skitter_web_library(SDL2::SDL2 LIBS libSDL2.a INCLUDES "${inc}/SDL2")
skitter_web_library(PkgConfig::BULLET LIBS libbullet.a INCLUDES "${inc}/bullet")
skitter_web_library(SQLite::SQLite3 LIBS libsqlite3.a INCLUDES "${inc}")
skitter_web_library(PkgConfig::STB LIBS libstb.a INCLUDES "${inc}/stb")
skitter_web_library(TinyGLTF::TinyGLTF LIBS libtinygltf-wasm-eh.a INCLUDES "${inc}")
skitter_web_library(nlohmann_json::nlohmann_json INCLUDES "${inc}")
skitter_web_library(glm::glm INCLUDES "${inc}")
skitter_web_library(CLI11::CLI11 INCLUDES "${inc}")
skitter_web_library(OpenAL::OpenAL)
skitter_web_library(PkgConfig::EPOXY)  # WebGL 2 needs no loader
add_library(pthread INTERFACE)         # no threads in the browser build
# The game reports designer errors by catching the JSON library's exceptions: WebAssembly's own
# exceptions, a tenth smaller a module than emscripten's JavaScript ones (which take every call
# that may throw out through JavaScript and back).
# libc++ 13 has coroutines only under std::experimental, which clang 14 calls deprecated.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
