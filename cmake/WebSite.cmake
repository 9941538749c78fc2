# The site to host: build/web/site holds the page and every file that it loads, and nothing else, so that
# any static web server can serve it.

# The game's files are packed into minnow.data, which the page fetches beside minnow.js and minnow.wasm.
target_link_options(minnow PRIVATE -sENVIRONMENT=web
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${PROJECT_BINARY_DIR}/fonts@/fonts")
set_property(TARGET minnow APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/content.stamp)
# Relinking is what packs a changed content file, so every content file is a dependency of the link.
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/content.stamp DEPENDS ${content_files}
                   COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/content.stamp)
add_custom_target(content_stamp DEPENDS ${PROJECT_BINARY_DIR}/content.stamp)
add_dependencies(minnow content_stamp)

# The page's own files are beside the browser's host; a script there may put the site together itself.
set(page ${PROJECT_SOURCE_DIR}/src/platform/browser/site)
set(site ${PROJECT_BINARY_DIR}/site)
set(game_files ${PROJECT_BINARY_DIR}/minnow.js ${PROJECT_BINARY_DIR}/minnow.wasm ${PROJECT_BINARY_DIR}/minnow.data)
if(EXISTS ${page}/make-site.mjs)
    set(make_site COMMAND node ${page}/make-site.mjs ${PROJECT_BINARY_DIR} ${site})
else()
    set(make_site COMMAND ${CMAKE_COMMAND} -E make_directory ${site})
    if(EXISTS ${page})
        list(APPEND make_site COMMAND ${CMAKE_COMMAND} -E copy_directory ${page} ${site})
    endif()
    list(APPEND make_site COMMAND ${CMAKE_COMMAND} -E copy ${game_files} ${site})
endif()
file(GLOB_RECURSE page_files CONFIGURE_DEPENDS ${page}/*)
add_custom_command(
    OUTPUT ${site}/minnow.wasm
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${site}
    ${make_site}
    DEPENDS minnow ${page_files}
    COMMENT "Putting the site together in ${site}")
add_custom_target(site ALL DEPENDS ${site}/minnow.wasm)
