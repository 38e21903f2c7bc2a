# A Debian package: cpack -G DEB in the build folder (scripts/package.sh does it all).
set(CPACK_PACKAGE_NAME carrier)
set(CPACK_PACKAGE_VENDOR "The carrier statistics calculator authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of semiconductor carrier statistics")
set(CPACK_PACKAGE_DESCRIPTION
  "Enter a donor and an acceptor (ionization energies and concentrations); the program sweeps\n\
the temperature from 10 K to 1000 K, finds the Fermi level at each step from charge\n\
neutrality, and lists T, EF, n and p in a table that can be saved, loaded and plotted\n\
against 1000/T. The window's texts are Japanese. carrier-sweep runs the same calculation\n\
from the command line, and the Python module carrier (import carrier) from Python\n\
and Jupyter, with numpy arrays.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Carrier statistics maintainers <maintainers@carrier-statistics.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from dpkg-shlibdeps; the window descriptions' faces are the IPA fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
if(CARRIER_PYTHON)
  # The Python module, for the python3 it was built for, with the numpy its arrays are.
  math(EXPR carrier_python_next "${Python3_VERSION_MINOR} + 1")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
    ", python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}),"
    " python3 (<< ${Python3_VERSION_MAJOR}.${carrier_python_next}), python3-numpy")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
