#!/usr/bin/env bash
# Each folder of src/ includes only itself and the folders before it, and Qt stays where it belongs.
set -uo pipefail
cd "$(dirname "$0")/../src"

status=0
refuse() { # REASON PATTERN FOLDER...
  if grep -rnE "$2" "${@:3}"; then
    echo "^ $1"
    status=1
  fi
}

layers=(core design text state sim engine services ui app)
for ((i = 0; i + 1 < ${#layers[@]}; i++)); do
  later=$(IFS='|' && echo "${layers[*]:i+1}")
  refuse "${layers[i]} includes a later layer" "#include \"($later)/" "${layers[i]}"
done
refuse "this layer must not know Qt" '#include <Q' core design text state sim ui
refuse "the engine and the services must not know the game's state or rules" '#include "(state|sim)/' engine services
exit $status
