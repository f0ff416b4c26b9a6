#!/usr/bin/env bash
# Installs every build and test dependency from Debian packages. Quick when all are present.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  libicu-dev libpcre2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  qt6-base-dev qt6-qpa-plugins
  fonts-noto-core fonts-noto-cjk
  clang libclang-rt-dev
  gnucobol3 time strace  # benchmarks: the front-end anchor, peak memory, system calls
  openjdk-17-jdk-headless  # javac's parser checks that the generated Java parses
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
