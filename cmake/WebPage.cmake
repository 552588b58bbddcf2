# The browser build's module and page in build/web: skitter.js, skitter.wasm, skitter.data (the
# assets and fonts, packed); scripts/web-pack adds the page around them.
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(skitter ${WEB_APP_SOURCES})
target_link_libraries(skitter PRIVATE skitter_app ${SKITTER_ALL_LIBS})

# The fonts, cut down to the characters the game can draw, packed where the game looks for them.
set(web_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(web_font_dir "${CMAKE_CURRENT_BINARY_DIR}/webfonts")
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS assets/*)
file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS src/*.cpp src/*.h)
set(web_subsets "")
foreach(font ${web_fonts})
  get_filename_component(name "${font}" NAME)
  list(APPEND web_subsets "${web_font_dir}/${name}")
endforeach()
add_custom_command(OUTPUT ${web_subsets}
  COMMAND /usr/bin/python3 "${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-fonts" "${web_font_dir}" ${web_fonts}
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-fonts" ${web_assets} ${web_sources} VERBATIM)
add_custom_target(skitter_web_fonts DEPENDS ${web_subsets})
add_dependencies(skitter skitter_web_fonts)

# The assets as packed: sounds as Ogg Vorbis where smaller, pictures recompressed (scripts/web-assets).
set(web_asset_dir "${CMAKE_CURRENT_BINARY_DIR}/webassets")
add_custom_command(OUTPUT "${web_asset_dir}/stamp"
  COMMAND /usr/bin/python3 "${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-assets" "${web_asset_dir}"
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-assets" ${web_assets} VERBATIM)
add_custom_target(skitter_web_assets DEPENDS "${web_asset_dir}/stamp")
add_dependencies(skitter skitter_web_assets)

# SHELL: keeps CMake from merging the repeated --preload-file words.
set(web_pack "SHELL:--preload-file ${web_asset_dir}/assets@/assets")
foreach(font ${web_fonts})
  get_filename_component(name "${font}" NAME)
  list(APPEND web_pack "SHELL:--preload-file ${web_font_dir}/${name}@${font}")
endforeach()
# The benchmarks' render room, for ?scene=room (25 KB).
set(web_room "${CMAKE_CURRENT_SOURCE_DIR}/bench/peers/godot-render/room.json")
list(APPEND web_pack "SHELL:--preload-file ${web_room}@/bench/room.json")
# The packer leaves links out: the page makes them again over the packed folders (no bytes twice).
file(GLOB_RECURSE web_entries LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/assets" assets/*)
set(web_links "")
foreach(entry ${web_entries})
  if(IS_SYMLINK "${CMAKE_CURRENT_SOURCE_DIR}/assets/${entry}")
    file(READ_SYMLINK "${CMAKE_CURRENT_SOURCE_DIR}/assets/${entry}" target)
    string(APPEND web_links "${entry}=${target},")
  endif()
endforeach()
set_source_files_properties(src/app/web/AssetLinks.cpp PROPERTIES COMPILE_DEFINITIONS "SKITTER_ASSET_LINKS=\"${web_links}\"")
target_link_options(skitter PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -lidbfs.js -lopenal ${web_pack})
set_property(TARGET skitter APPEND PROPERTY LINK_DEPENDS ${web_assets} ${web_subsets} "${web_room}" "${web_asset_dir}/stamp")
set(SKITTER_WEB_OUT "${CMAKE_CURRENT_BINARY_DIR}/page" CACHE PATH "where the page and its module go")
set_target_properties(skitter PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SKITTER_WEB_OUT}")
