# shellcheck shell=bash
# What web.sh and the browser test share: the compiler's environment, and the libraries, built once and
# kept in a cache folder under a key of everything that went into them.

web_tools=(emscripten chromium dpkg-dev node-acorn)
web_cache=${TIFFIN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tiffin-time-web}

# The compiler's own cache of its runtime libraries is read-only here; ours is a writable copy made of links.
web_environment() {
  local cache=$web_cache/compiler
  if [[ ! -f $cache/.made ]]; then
    rm -rf "$cache"
    mkdir -p "$cache"
    cp -rs "$(env -u EM_CACHE em-config CACHE)/." "$cache"
    touch "$cache/.made"
  fi
  export EM_CACHE=$cache
  # The compiler runs its JavaScript parts with whichever node is first on the PATH, and finds
  # the modules they need in Debian's folder only if told.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}

# Prints the prefix of the built libraries, building them first if no cached build fits.
web_libraries() {
  local key
  key=$({
    cat "$root/tools/web/libraries.sh"
    emcc --version | head -1
    apt-cache policy libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev libjpeg-dev zlib1g-dev libpugixml-dev |
      grep -E '^[^ ]|Candidate'
  } | sha256sum | cut -c1-16)
  local prefix=$web_cache/libraries-$key
  if [[ ! -f $prefix/.made ]]; then
    rm -rf "$prefix"
    echo "Building the libraries for the browser into $prefix" >&2
    "$root/tools/web/libraries.sh" "$prefix" >&2 || return
    touch "$prefix/.made"
  fi
  echo "$prefix"
}
