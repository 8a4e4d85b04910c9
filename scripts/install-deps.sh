#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages the build needs that are not installed yet.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ca-certificates
  libsqlite3-dev nlohmann-json3-dev libglm-dev libcurl4-openssl-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libfontconfig-dev libpng-dev fonts-dejavu-core
  libegl1 libgl1 libegl-mesa0 libgl1-mesa-dri
  desktop-file-utils appstream man-db dpkg-dev file clang-format-14
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
