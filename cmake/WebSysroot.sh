#!/usr/bin/env bash
# Usage: cmake/WebSysroot.sh FOLDER
# Builds the libraries of the web build, static and for WebAssembly, from Debian's source packages into
# FOLDER/prefix. Everything else that it keeps stays in FOLDER too: apt's source list and lists, the
# downloaded sources and the builds. scripts/setup runs it again whenever this file changes.
set -euo pipefail

root=$(realpath -m "$1")
prefix=$root/prefix
mkdir -p "$root"/apt/lists/partial "$root"/apt/cache/archives/partial "$root"/apt/sources.list.d "$root"/sources
rm -rf "$prefix" "$root"/builds
mkdir -p "$prefix"/include "$prefix"/lib "$root"/builds

# The source list names the Debian mirrors and suites that the system's own apt sources name, less the
# security archive, whose mirrors need not carry sources.
system_sources() {
    if [[ -f /etc/apt/sources.list ]]; then
        awk '$1 == "deb" { $1 = ""; print }' /etc/apt/sources.list
    fi
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        awk -v RS= -F '\n' '/(^|\n)Types:[^\n]*deb( |$|\n)/ {
            uris = suites = components = keyring = ""
            for (i = 1; i <= NF; ++i) {
                value = $i
                sub(/^[A-Za-z-]+: */, "", value)
                if ($i ~ /^URIs:/) uris = value
                if ($i ~ /^Suites:/) suites = value
                if ($i ~ /^Components:/) components = value
                if ($i ~ /^Signed-By:/) keyring = value
            }
            n = split(uris, u, " "); m = split(suites, s, " ")
            for (a = 1; a <= n; ++a) for (b = 1; b <= m; ++b)
                print (keyring ? "[signed-by=" keyring "] " : "") u[a], s[b], components
        }' "$file"
    done
}
system_sources | sed -E 's/^ +//; s/ +/ /g' | grep -E '[/.]debian\.org/' | grep -v -- '-security ' | sed 's/^/deb-src /' >"$root"/apt/sources.list
if [[ ! -s $root/apt/sources.list ]]; then
    echo "$0: the system's apt sources name no Debian mirror to fetch source packages from" >&2
    exit 1
fi
apt_options=(
    -o Dir::Etc::SourceList="$root"/apt/sources.list -o Dir::Etc::SourceParts="$root"/apt/sources.list.d
    -o Dir::State::Lists="$root"/apt/lists -o Dir::Cache="$root"/apt/cache -o APT::Sandbox::User=root
    -o Debug::NoLocking=true
)
apt-get "${apt_options[@]}" --quiet=2 update

# The upstream sources with Debian's patches, fetched once.
packages=(zlib freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer bullet yaml-cpp benchmark)
cd "$root"/sources
for package in "${packages[@]}"; do
    [[ -d $package ]] && continue
    apt-get "${apt_options[@]}" --quiet=2 source --download-only "$package"
    dsc=$(ls -t "$package"_*.dsc | head -n 1)
    dpkg-source --no-check --extract "$dsc" "$package.unpacking" >/dev/null
    mv "$package.unpacking" "$package"
done

# C++ code that throws must agree with the game on how exceptions unwind.
export CFLAGS="-O2" CXXFLAGS="-O2 -fwasm-exceptions"
cmake_build() {
    local package=$1
    shift
    local log=$root/builds/$package.log
    if ! emcmake cmake -S "$root/sources/$package" -B "$root/builds/$package" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$log" 2>&1 ||
        ! cmake --build "$root/builds/$package" --target install >>"$log" 2>&1; then
        tail -n 30 "$log" >&2
        echo "$0: $package failed to build for the web; all that it printed is in $log" >&2
        exit 1
    fi
}

# zlib's CMake build wants a Windows resource that Debian's tarball leaves out, and it is only a dozen files.
mkdir -p "$root"/builds/zlib
(
    cd "$root"/builds/zlib
    for source in "$root"/sources/zlib/*.c; do
        emcc $CFLAGS -DHAVE_UNISTD_H -c "$source" -o "$(basename "$source" .c).o"
    done
    emar rcs "$prefix"/lib/libz.a ./*.o
    cp "$root"/sources/zlib/{zlib.h,zconf.h} "$prefix"/include/
)
cmake_build freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DZLIB_LIBRARY="$prefix"/lib/libz.a -DZLIB_INCLUDE_DIR="$prefix"/include
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF
cmake_build libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
cmake_build libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_build libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF
cmake_build bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DINSTALL_LIBS=ON
cmake_build yaml-cpp -DYAML_CPP_BUILD_TESTS=OFF -DYAML_CPP_BUILD_TOOLS=OFF -DYAML_CPP_BUILD_CONTRIB=OFF
cmake_build benchmark -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_LTO=OFF -DGIT_VERSION=0.0.0
# GoogleTest is Debian's own source of it, not a source package.
rm -rf "$root"/sources/googletest && cp -r /usr/src/googletest "$root"/sources/googletest
cmake_build googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON

# Header-only libraries come as the -dev packages have them.
cp -r /usr/include/glm /usr/include/fmt /usr/include/spdlog /usr/include/nlohmann "$prefix"/include/
