# The browser build's module and page in build/web: skitter.js, skitter.wasm, skitter.data (the
# assets and fonts, packed) and our own index.html.
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(skitter ${WEB_APP_SOURCES})
target_link_libraries(skitter PRIVATE skitter_app ${SKITTER_ALL_LIBS})
set(web_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
# SHELL: keeps CMake from merging the repeated --preload-file words.
set(web_pack "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/assets@/assets")
foreach(font ${web_fonts})
  list(APPEND web_pack "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(skitter PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js -lopenal ${web_pack})
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS assets/*)
set_property(TARGET skitter APPEND PROPERTY LINK_DEPENDS ${web_assets})
set(SKITTER_WEB_OUT "${CMAKE_CURRENT_BINARY_DIR}/page" CACHE PATH "where the page and its module go")
set_target_properties(skitter PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SKITTER_WEB_OUT}")
configure_file(src/app/web/index.html "${SKITTER_WEB_OUT}/index.html" COPYONLY)
