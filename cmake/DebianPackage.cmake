# The Debian package that `make deb` builds with CPack from the installed tree: the program, its
# help file, menu entry, icon, metainfo, man page and completions.
set(QUENTORA_MAINTAINER "Quentora developers <quentora@example.org>" CACHE STRING
    "The package's Maintainer field: a name and a mail address")

# CPack packs the tree as built: `make deb` builds first, and the install test runs after the build,
# so packing never starts a build of everything, tests included.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quentora)
set(CPACK_PACKAGE_CONTACT ${QUENTORA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rename batches of photographs")
set(CPACK_PACKAGE_DESCRIPTION
    "Quentora renames batches of photographs by a prefix, the date each picture was taken and a running number, in place or as copies in another folder. It previews every new name, never replaces a file, and can undo the last run, even after a crash.\n\nA desktop program, and a command line for scripts and servers.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps; Qt loads these as plugins: the
# platforms the window needs, and the icon.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# Native Wayland windows, GNOME's style (dark included), and TIFF and WebP pictures.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-gtk-platformtheme, qt6-image-formats-plugins")
include(CPack)
