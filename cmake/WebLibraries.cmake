# The libraries of the web build, under the names that the desktop's packages give them. They are static
# WebAssembly libraries, built by scripts/setup web into the sysroot; the headers-only ones are copies of
# Debian's.

set(MINNOW_SYSROOT ${PROJECT_SOURCE_DIR}/build/web-sysroot/prefix CACHE PATH "Libraries built for the web")
if(NOT EXISTS ${MINNOW_SYSROOT}/lib/libSDL2.a)
    message(FATAL_ERROR "${MINNOW_SYSROOT} holds no libraries for the web build: run scripts/setup web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${MINNOW_SYSROOT})
list(APPEND CMAKE_PREFIX_PATH ${MINNOW_SYSROOT})

# Names a library made of the sysroot's headers and of the static libraries given.
function(minnow_web_library name)
    cmake_parse_arguments(PARSE_ARGV 1 library "" "" "INCLUDES;LIBRARIES;DEFINITIONS;OPTIONS")
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    list(TRANSFORM library_INCLUDES PREPEND ${MINNOW_SYSROOT}/include)
    list(TRANSFORM library_LIBRARIES PREPEND ${MINNOW_SYSROOT}/lib/lib)
    list(TRANSFORM library_LIBRARIES APPEND .a)
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${MINNOW_SYSROOT}/include;${library_INCLUDES}"
        INTERFACE_LINK_LIBRARIES "${library_LIBRARIES}"
        INTERFACE_COMPILE_DEFINITIONS "${library_DEFINITIONS}"
        INTERFACE_LINK_OPTIONS "${library_OPTIONS}")
endfunction()

minnow_web_library(fmt::fmt DEFINITIONS FMT_HEADER_ONLY)
minnow_web_library(glm::glm)
minnow_web_library(spdlog::spdlog DEFINITIONS SPDLOG_FMT_EXTERNAL)
minnow_web_library(nlohmann_json::nlohmann_json)
minnow_web_library(yaml-cpp LIBRARIES yaml-cpp)
minnow_web_library(PkgConfig::Bullet INCLUDES /bullet LIBRARIES BulletDynamics BulletCollision LinearMath)
minnow_web_library(PkgConfig::Devices INCLUDES /SDL2
    LIBRARIES SDL2_mixer SDL2_ttf freetype SDL2_image SDL2 z
    # WebGL 2 is OpenGL ES 3.0. SDL's sound resumes the browser's audio once a finger allows it.
    OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3
            -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_BINARY_DIR}/sound-functions.json)
# A file, since no shell keeps their dollar signs.
file(WRITE ${PROJECT_BINARY_DIR}/sound-functions.json [=[["$autoResumeAudioContext", "$dynCall"]]=])

# Exceptions unwind natively in WebAssembly, which every browser of the last years does.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# Only this coroutine header exists in this libc++; engine/base/StandardLibrary.h gives it standard names.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The programs that run under node (tests, the bot and benchmarks) read and write the real file system.
set(MINNOW_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)

# What only the desktop has: libcurl for web requests, and its window host.
set(MINNOW_SKIPPED_SOURCES "/src/platform/web/Curl|/src/platform/window/(Window|SdlVibrator|EventTrans|Play)")
