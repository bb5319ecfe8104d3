#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Dorvane needs. Only missing packages are
# installed; a machine that has them all never touches apt (no network, no
# root needed).
#   scripts/deps.sh             building and running Dorvane (./run.sh)
#   scripts/deps.sh --package   and building its Debian package (./package.sh)
#   scripts/deps.sh --test      and everything the tests, fuzzing, lint,
#                               benchmarks and package checks use (./test.sh)
# A new user who only wants to run Dorvane should not wait for the test
# desktop (X server, panels, compositor, sound server, clang...).
set -euo pipefail

# Building and running.
RUN_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # the catalogues of Dorvane's texts (lupdate, lrelease) and Qt's own ones
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libxcb1-dev libxcb-randr0-dev libfontconfig-dev libpng-dev
  # the command line's own calls to a running copy
  libdbus-1-dev
  # sound-theme events played in-process, through PulseAudio when it runs
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  # an alarm's ringing sound: GStreamer's playbin, its decoders (Ogg Vorbis,
  # Opus, FLAC, WAV, MP3) and its PulseAudio output
  libgstreamer1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-pulseaudio
  # Qt's Wayland platform plugin, for a Wayland desktop session
  qt6-wayland
  # gamma ramps on wlroots compositors: the client library, and
  # wayland-scanner for the protocol code (the test compositor links the
  # server library, which comes with the same package)
  libwayland-dev libwayland-bin
)

# Building the Debian package: dpkg-shlibdeps works out its dependencies.
PACKAGE_PACKAGES=(
  dpkg-dev
)

# Tests, fuzzing, lint, benchmarks and checks of the package.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzz targets: clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # lint of src/
  clang-format clang-tidy
  # end-to-end tests: X server, tray host, input, clock, D-Bus, accessibility
  xvfb xauth trayer xdotool x11-utils faketime xclip
  dbus dbus-bin dbus-x11 at-spi2-core python3 python3-pyatspi
  # e2e harness: X from python, screenshots, the settings file through QSettings
  python3-xlib imagemagick python3-pyqt6
  # a StatusNotifierItem host, and its items read over D-Bus
  xfce4-panel xfconf python3-dbus
  # UPower's and logind's stand-ins on a private system bus
  python3-dbusmock
  # the wake-up tests: setpriv drops capabilities, setcap/getcap give and read them
  util-linux libcap2-bin
  # gdbus, to call the program's D-Bus interface as a user's script would
  libglib2.0-bin
  # a Wayland compositor for the Wayland session tests; a wlroots one for gamma
  weston sway
  # a sound server of the test's own
  pulseaudio pulseaudio-utils
  # validators of the package's desktop files and AppStream file
  desktop-file-utils appstream lintian
  # metric twin of Arial, so layouts measure the same everywhere
  fonts-liberation fontconfig
)

PACKAGES=("${RUN_PACKAGES[@]}")
case "${1:-}" in
  "") ;;
  --package) PACKAGES+=("${PACKAGE_PACKAGES[@]}") ;;
  --test) PACKAGES+=("${PACKAGE_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  --list) # the packages of each set, for measuring what they install
    printf '%s\n' "${RUN_PACKAGES[@]}" | sed 's/^/run /'
    printf '%s\n' "${PACKAGE_PACKAGES[@]}" | sed 's/^/package /'
    printf '%s\n' "${TEST_PACKAGES[@]}" | sed 's/^/test /'
    exit 0 ;;
  *) echo "usage: scripts/deps.sh [--package | --test | --list]" >&2; exit 2 ;;
esac

missing=()
for pkg in "${PACKAGES[@]}"; do
  # One line per installed architecture; any "installed" one will do.
  status="$(dpkg-query -W -f='${db:Status-Status}\n' "$pkg" 2>/dev/null || true)"
  if ! grep -qx installed <<<"$status"; then
    missing+=("$pkg")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

echo "deps: installing ${missing[*]}"
if [[ "$(id -u)" -eq 0 ]]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "deps: missing packages (${missing[*]}) and no root or sudo to install them" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
