#!/usr/bin/env bash
# Fails, naming each offending include, where a file in src/ includes a folder listed above its own,
# where the game reaches past the engine, or where the engine or the game includes SDL, OpenGL or JNI.
set -euo pipefail
cd "$(dirname "$0")/../src"

# Each folder includes only itself and the folders listed below it.
layers=(app game/dishes game/stages game/kitchen game/menus game/frame platform engine)

# Sets `layer` to the position in `layers` of the folder that holds the path, or to nothing for a local name.
layer_of() {
  layer=
  local i
  for i in "${!layers[@]}"; do
    if [[ $1 == "${layers[i]}"/* ]]; then
      layer=$i
      return
    fi
  done
}

offences=0
offend() {
  echo "src/$1: $2" >&2
  offences=$((offences + 1))
}

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<]([^">]*)[">])'
while IFS=: read -r file line directive; do
  [[ $directive =~ $include ]] || continue
  included=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]}
  layer_of "$file"
  own=$layer
  layer_of "$name"
  theirs=$layer

  if [[ $included == '"'* && -n $own && -n $theirs ]] && ((theirs < own)); then
    offend "$file:$line" "$included: ${layers[own]} may not include ${layers[theirs]}, which is listed above it"
  fi
  if [[ $file == game/* && $name =~ ^(app|platform)/ ]]; then
    offend "$file:$line" "$included: the game includes only the engine and the standard library"
  fi
  if [[ $file =~ ^(engine|game)/ && $name =~ ^(SDL|GLES|EGL|GL/|jni\.h) ]]; then
    offend "$file:$line" "$included: ${file%%/*} reaches the system only through engine/services"
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.in' '^[[:space:]]*#[[:space:]]*include' -- *)

if ((offences)); then
  echo "$offences includes go against the order of the folders in src/" >&2
  exit 1
fi
