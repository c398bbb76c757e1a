#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only those
# that are missing. Extra package names may be given as arguments. Chromium
# opens the exported item page in a test.
set -euo pipefail

packages=(cmake ninja-build g++ ccache qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libgtest-dev libbenchmark-dev chromium "$@")
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installation de : ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
