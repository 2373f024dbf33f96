#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need, and only those missing.
# Idempotent and quiet when everything is present; run as root or with sudo available.
# `install-deps.sh fuzz` also installs what `make fuzz` needs (clang and its libFuzzer runtime),
# `install-deps.sh balance` what the balance report needs on top (its charts) and
# `install-deps.sh replays` what recording the window replay needs (xdotool),
# `install-deps.sh art` what rebuilding the models needs (Blender, and numpy for its glTF
# exporter) and `install-deps.sh web` what the browser build and its test need (emscripten,
# Chromium), so that `make test` never pulls them in.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build make pkg-config ccache mold
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev
  nlohmann-json3-dev libssl-dev libspdlog-dev libcli11-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libimgui-dev libstb-dev libtinygltf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libtweeny-dev
  fonts-dejavu-core
  libgl1-mesa-dri libegl-mesa0 xvfb xauth
  jq util-linux
)
case "${1:-}" in
  fuzz) PACKAGES+=(clang-14 libclang-rt-14-dev) ;;
  balance) PACKAGES+=(python3 python3-matplotlib) ;;
  replays) PACKAGES+=(python3 xdotool) ;;
  art) PACKAGES+=(blender python3-numpy) ;;
  web) PACKAGES+=(emscripten chromium python3) ;;
esac

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "install-deps: need root (or sudo) to install: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"
