#!/usr/bin/env bash
# Installs on Debian 12, only what is missing:
#   bash scripts/install-deps.sh        everything: building, running and every test
#   bash scripts/install-deps.sh run    only what building and running the application need
set -euo pipefail

# Building and running: the compiler, CMake, Qt 6 (with its platform headers, for the font
# database), the JSON library, the Japanese font and Qt's Japanese dialog texts.
RUN_PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-base-private-dev libxcb1-dev qt6-svg-dev qt6-translations-l10n nlohmann-json3-dev
  fonts-ipafont-gothic
)
# The tests: unit tests and benchmarks, the window under Xvfb, printing into a PDF file, the
# sanitizer, locale and fuzz runs, the package checks, the start-up profiles (perf, valgrind)
# and the first-frame watch of bench/map_wait (the X DAMAGE extension).
TEST_PACKAGES=(
  ccache
  libgtest-dev libgmock-dev libbenchmark-dev libqt6svg6
  xvfb xauth xdotool x11-apps x11-utils openbox imagemagick poppler-utils
  cups printer-driver-cups-pdf
  locales clang-14 libclang-rt-14-dev
  linux-perf valgrind libxdamage-dev
  desktop-file-utils appstream shared-mime-info lintian dpkg-dev file man-db
)

case "${1:-all}" in
  all) packages=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  run) packages=("${RUN_PACKAGES[@]}") ;;
  *)
    echo "usage: install-deps.sh [run]" >&2
    exit 2
    ;;
esac

# Root runs apt itself, anyone else through sudo; without either, say what to run by hand.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}
can_install() {  # can_install WHAT_BY_HAND
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
    echo "install-deps.sh: not root and no sudo; as root, run: $1" >&2
    exit 1
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  can_install "apt-get install ${missing[*]}"
  echo "== Installing ${#missing[@]} Debian packages: ${missing[*]}"
  log=$(mktemp)
  if ! as_root env DEBIAN_FRONTEND=noninteractive sh -c \
      'apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@"' apt "${missing[@]}" \
      >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "install-deps.sh: apt-get failed; as root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  rm -f "$log"
else
  echo "== Debian packages: all there"
fi

# The comma-decimal locale that the locale-independence tests switch to.
if [ "${1:-all}" = all ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  can_install "sed -i 's/^# *de_DE.UTF-8/de_DE.UTF-8/' /etc/locale.gen && locale-gen"
  echo "== Making the de_DE.UTF-8 locale"
  as_root sh -c "sed -i 's/^# *de_DE.UTF-8/de_DE.UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null"
fi
