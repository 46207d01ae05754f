# Decoders beyond Qt's own readers: PDF (poppler-qt6), JPEG 2000 (openjp2) and
# PCX, PICT, Targa (GraphicsMagick++). Each is linked when found; the loader
# refuses a file whose decoder was not built in.
pkg_check_modules(ZDZ_POPPLER IMPORTED_TARGET poppler-qt6)
pkg_check_modules(ZDZ_OPENJP2 IMPORTED_TARGET libopenjp2)
pkg_check_modules(ZDZ_GMAGICK IMPORTED_TARGET GraphicsMagick++)

if(ZDZ_POPPLER_FOUND)
  target_link_libraries(zidezoz_core PUBLIC PkgConfig::ZDZ_POPPLER)
  target_compile_definitions(zidezoz_core PUBLIC ZIDEZOZ_HAVE_POPPLER=1)
endif()
if(ZDZ_OPENJP2_FOUND)
  target_link_libraries(zidezoz_core PUBLIC PkgConfig::ZDZ_OPENJP2)
  target_compile_definitions(zidezoz_core PUBLIC ZIDEZOZ_HAVE_OPENJP2=1)
endif()
if(ZDZ_GMAGICK_FOUND)
  target_link_libraries(zidezoz_core PUBLIC PkgConfig::ZDZ_GMAGICK)
  target_compile_definitions(zidezoz_core PUBLIC ZIDEZOZ_HAVE_GMAGICK=1)
endif()

# libjpeg itself, for the completeness pass over JPEG data (the image plugin reports
# only the first of several warnings).
pkg_check_modules(ZDZ_JPEG IMPORTED_TARGET libjpeg)
if(ZDZ_JPEG_FOUND)
  target_link_libraries(zidezoz_core PUBLIC PkgConfig::ZDZ_JPEG)
  target_compile_definitions(zidezoz_core PUBLIC ZIDEZOZ_HAVE_LIBJPEG=1)
endif()

# libtiff itself, to weigh a TIFF's decoding before Qt's plugin allocates for it.
pkg_check_modules(ZDZ_TIFF IMPORTED_TARGET libtiff-4)
if(ZDZ_TIFF_FOUND)
  target_link_libraries(zidezoz_core PUBLIC PkgConfig::ZDZ_TIFF)
  target_compile_definitions(zidezoz_core PUBLIC ZIDEZOZ_HAVE_LIBTIFF=1)
endif()
