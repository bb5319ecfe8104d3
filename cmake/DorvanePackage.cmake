# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder (./package.sh makes one
# configured for /usr) gives dorvane_<version>_<arch>.deb. Library
# dependencies are worked out by dpkg-shlibdeps; the ones it cannot see
# (libcanberra, its PulseAudio driver and the sound theme are loaded at the
# first beep, GStreamer's plugins by the player process at the first alarm
# sound, the Wayland platform plugin only in a Wayland session) are named
# here, with the fonts the windows are laid out for: DejaVu Sans, the
# desktop's default, and Liberation Sans, which stands in for the Arial the
# windows name (tests/ui/text_fit_test.cpp measures every text in them).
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
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", fonts-dejavu-core, fonts-liberation")
# Qt's own texts (the standard buttons, the file chooser) in the user's language.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-translations-l10n")
# playbin, volume, Ogg Vorbis and Opus (base); WAV, FLAC, MP3 and the
# PulseAudio output (good, and pulseaudio where that output is a package
# of its own).
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
       ", gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-pulseaudio")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
# What a distribution expects beside the program: the licence in Debian's
# machine-readable copyright format, and a changelog and the manual page
# compressed as policy asks (gzip -9n: no time stamp, so builds agree).
set(DORVANE_VERSION ${PROJECT_VERSION})
set(DORVANE_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${DORVANE_PACKAGING_OUT}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/dorvane.1 ${DORVANE_PACKAGING_OUT}/dorvane.1 COPYONLY)
foreach(file changelog dorvane.1)
  execute_process(COMMAND gzip -9nc ${DORVANE_PACKAGING_OUT}/${file}
                  OUTPUT_FILE ${DORVANE_PACKAGING_OUT}/${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(DORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/dorvane)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${DORVANE_PACKAGING_OUT}/changelog.gz
        DESTINATION ${DORVANE_DOC_DIR})
install(FILES ${DORVANE_PACKAGING_OUT}/dorvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The autostart entry is the one file under /etc: the administrator's edits
# of it survive upgrades.
configure_file(${PROJECT_SOURCE_DIR}/packaging/conffiles ${DORVANE_PACKAGING_OUT}/conffiles COPYONLY)
list(APPEND CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${DORVANE_PACKAGING_OUT}/conffiles)

# Installing (and so packaging) takes what is built: only the program and its
# files are installed, and it need not wait for every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# The wake helper gets its capability at install time (a file capability
# does not survive in the package's archive).
list(APPEND CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", libcap2-bin")  # setcap, for that step
include(CPack)
