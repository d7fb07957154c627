#!/usr/bin/env bash
# Installs those packages of a list that are missing.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: going on in the hope that the equivalents of $1 are installed."
  exit 0
fi

missing=()
for package in $(grep -v '^#' "$1"); do
  dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Quinmora needs these packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  echo "They will be installed through sudo, which may ask for your password."
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
