# The Debian package: `cpack -G DEB` in a build folder (./package.sh makes one
# configured for /usr) gives dorvane_<version>_<arch>.deb. Library
# dependencies are worked out by dpkg-shlibdeps; the ones it cannot see
# (libcanberra, its PulseAudio driver and the sound theme are loaded at the
# first beep, the Wayland platform plugin only in a Wayland session) are named
# here.
set(CPACK_PACKAGE_NAME dorvane)
set(CPACK_PACKAGE_VENDOR "The Dorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alarm clock that lives in the notification area")
set(CPACK_PACKAGE_DESCRIPTION
    "Dorvane keeps a list of one-off and repeating alarms behind an icon in the\n notification area and reminds of each with a sound and a window.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://dorvane.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Dorvane developers <maintainers@dorvane.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcanberra0, libcanberra-pulse, sound-theme-freedesktop")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
# Installing (and so packaging) takes what is built: only the program and its
# files are installed, and it need not wait for every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
