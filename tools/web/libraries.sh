#!/usr/bin/env bash
# Builds the libraries that the browser build links, as static WebAssembly libraries, from Debian's own
# source packages, into a prefix of ours:  tools/web/libraries.sh PREFIX
# It expects the toolchain's environment of tools/web/toolchain.sh.
# Nothing of the machine's package setup changes: the source lists are read through an apt
# configuration of our own, in a scratch folder.
set -euo pipefail
prefix=$(realpath -m "$1")
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
packages=(zlib libpng1.6 libjpeg-turbo libsdl2 libsdl2-image libsdl2-mixer pugixml)

scratch=$(mktemp -d)
trap '[[ -n ${TIFFIN_KEEP_SCRATCH:-} ]] || rm -rf "$scratch"' EXIT
mkdir -p "$scratch/apt/lists/partial" "$scratch/apt/cache/archives/partial" "$scratch/apt/sources" "$scratch/src"

# The machine's binary sources, read again as source sources.
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f $list ]] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$list" >>"$scratch/apt/sources/sources.list"
done
for sources in /etc/apt/sources.list.d/*.sources; do
  [[ -f $sources ]] && sed 's/^Types:.*/Types: deb-src/' "$sources" >"$scratch/apt/sources/$(basename "$sources")"
done
touch "$scratch/apt/sources/sources.list"
apt=(apt-get -qq -o "Dir::Etc::SourceList=$scratch/apt/sources/sources.list"
  -o "Dir::Etc::SourceParts=$scratch/apt/sources" -o "Dir::State::Lists=$scratch/apt/lists"
  -o "Dir::Cache=$scratch/apt/cache" -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
((EUID == 0)) || apt+=(-o "APT::Sandbox::User=$(id -un)")
"${apt[@]}" update
# A mirror may lack a security update's sources; the release's own then do.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
for package in "${packages[@]}"; do
  (cd "$scratch/src" && { "${apt[@]}" source --download-only "$package" 2>/dev/null ||
    "${apt[@]}" source --download-only "$package/$release"; } >/dev/null)
done
(cd "$scratch/src" && for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)
source_of() { find "$scratch/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

export CFLAGS="-O2" CXXFLAGS="-O2" EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
cmake_build() {
  local source=$1
  shift
  emcmake cmake -S "$source" -B "$source/build-web" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$source/build-web" --parallel "$jobs" >/dev/null
  cmake --install "$source/build-web" >/dev/null
}

# zlib's CMake build trips over the Debian tarball; its own configure script does not.
(cd "$(source_of zlib)" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
  emmake make -j"$jobs" install >/dev/null)

cmake_build "$(source_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

# Its test of the type sizes reads them out of a native program, which a WebAssembly one is not.
cmake_build "$(source_of libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
  -DWITH_TURBOJPEG=OFF -DCMAKE_INSTALL_LIBDIR="$prefix/lib" -DSIZE_T=4 -DUNSIGNED_LONG=4

cmake_build "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF

cmake_build "$(source_of libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

cmake_build "$(source_of libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVPACK=OFF

cmake_build "$(source_of pugixml)" -DPUGIXML_BUILD_TESTS=OFF

echo "Built ${packages[*]} into $prefix"
