# shellcheck shell=bash
# What play.sh, test.sh and .ci/run share: installing Debian packages, and building.

root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
build_dir=${TIFFIN_BUILD_DIR:-$root/build}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# shellcheck disable=SC2034
game_packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev libjpeg-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libpugixml-dev nlohmann-json3-dev
)

# Installs those of the named packages that are missing. If it cannot, it says so and carries on:
# they may be there by other means, and the build names whatever it really lacks.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian; make sure that you have the equivalents of: $*" >&2
    return
  fi

  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=120)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update || true
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" ||
    echo "Could not install them. As root, run: apt-get install ${missing[*]}" >&2
}

# Builds one target. TIFFIN_CMAKE_OPTIONS holds further options for CMake, separated by spaces.
build() {
  local options
  read -ra options <<<"${TIFFIN_CMAKE_OPTIONS:-}"
  # The variable, unlike -G, leaves a build folder that already has a generator alone.
  CMAKE_GENERATOR=Ninja cmake -S "$root" -B "$build_dir" --log-level=WARNING "${options[@]}"
  cmake --build "$build_dir" --parallel "$jobs" --target "$1"
}
