#!/usr/bin/env bash
# Installs the Debian packages that building and testing Dorvane need.
# Only missing packages are installed; a machine that has them all never
# touches apt (no network, no root needed).
set -euo pipefail

PACKAGES=(
  # build
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libxcb1-dev libxcb-randr0-dev libfontconfig-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # sound-theme events played in-process, through PulseAudio when it runs
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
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
  # a Wayland session: the compositor, and Qt's Wayland platform plugin
  weston qt6-wayland
  # a sound server of the test's own
  pulseaudio pulseaudio-utils
  # the Debian package: dpkg-shlibdeps, and the validators of its desktop files
  dpkg-dev desktop-file-utils appstream
  # metric twin of Arial, so layouts measure the same everywhere
  fonts-liberation fontconfig
)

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
