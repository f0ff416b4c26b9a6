#!/usr/bin/env bash
# Installs the dependencies from Debian packages. Quick when all are present.
#
#   install-deps.sh               what building, running and testing need
#   install-deps.sh --build-only  only what building and running the tool and its window need
set -euo pipefail

# Building the executable and the window, and running them.
build_packages=(
  g++ cmake ninja-build pkg-config ccache
  libicu-dev libpcre2-dev
  nlohmann-json3-dev
  qt6-base-dev qt6-qpa-plugins
  qt6-translations-l10n  # the window's own dialogs and buttons in the chosen language
)

# The tests, benchmarks, sanitizer and fuzz builds on top of those.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-noto-cjk  # the window tests draw every script of the catalogue
  clang libclang-rt-dev
  gnucobol3 time strace  # benchmarks: the front-end anchor, peak memory, system calls
  openjdk-17-jdk-headless  # javac's parser checks that the generated Java parses
  chromium  # the HTML report is tested in a headless browser
)

packages=("${build_packages[@]}")
case "${1:-}" in
  --build-only) ;;
  "") packages+=("${test_packages[@]}") ;;
  *)
    echo "usage: $0 [--build-only]" >&2
    exit 2
    ;;
esac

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
