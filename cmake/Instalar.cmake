# What `cmake --install` and the Debian package lay down: the programs with their manual pages, what a
# working folder is prepared from on its first start (share/tavorix), the desktop entry and its icon at the
# usual sizes, and the package's copyright and changelog.

include(GNUInstallDirs)

install(TARGETS tavorix tavorix-firmar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(part datos reports bmps fondos ayuda)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${part} DESTINATION ${CMAKE_INSTALL_DATADIR}/tavorix)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/cmake/tavorix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is one drawing; the fixed sizes are drawn from it at build time.
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_folder ${PROJECT_BINARY_DIR}/iconos)
set(icon_drawing ${PROJECT_SOURCE_DIR}/docs/imagenes/tavorix.svg)
list(TRANSFORM icon_sizes APPEND ".png" OUTPUT_VARIABLE icon_files)
list(TRANSFORM icon_files PREPEND "${icon_folder}/")
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
    COMMAND tavorix-iconos ${icon_drawing} ${icon_folder} ${icon_sizes}
    DEPENDS tavorix-iconos ${icon_drawing} VERBATIM)
add_custom_target(iconos ALL DEPENDS ${icon_files})
foreach(size IN LISTS icon_sizes)
    install(FILES ${icon_folder}/${size}.png RENAME tavorix.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_drawing} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the changelog go compressed, as Debian's policy asks, without a time stamp in them so that
# two builds give the same package.
find_program(GZIP gzip REQUIRED)
set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/tavorix)
function(tavorix_gzip source output destination)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${output}
        COMMAND ${GZIP} -9nc ${source} > ${PROJECT_BINARY_DIR}/${output}
        DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${PROJECT_BINARY_DIR}/${output})
    set(compressed ${compressed} PARENT_SCOPE)
    install(FILES ${PROJECT_BINARY_DIR}/${output} DESTINATION ${destination})
endfunction()
set(compressed)
foreach(program tavorix tavorix-firmar)
    tavorix_gzip(${PROJECT_SOURCE_DIR}/docs/man/${program}.1 ${program}.1.gz ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
tavorix_gzip(${PROJECT_SOURCE_DIR}/cmake/changelog changelog.gz ${doc_folder})
add_custom_target(paginas_manual ALL DEPENDS ${compressed})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/copyright DESTINATION ${doc_folder})

set(TAVORIX_MANTENEDOR "Tavorix <maintainers@users.noreply.c-seed-fe08b4ec.example>"
    CACHE STRING "Maintainer of the Debian package, as a name and an address")
set(CPACK_PACKAGE_NAME tavorix)
set(CPACK_PACKAGE_VENDOR "Tavorix")
set(CPACK_PACKAGE_CONTACT "${TAVORIX_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Archivo profesional del Arquitecto Técnico")
# A line each, as the control file wants them: short enough for a terminal.
set(CPACK_PACKAGE_DESCRIPTION "Lleva los encargos de intervención profesional, el directorio de clientes\n\
y técnicos, los documentos, contratos y facturas, y calcula honorarios,\n\
cuotas y primas del seguro.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavorix)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the linker cannot see them: the SVG icon engine, the libraries of mail, archives
# and TIFF files, the icons and fonts the screens are drawn with, the standard dialogs in Spanish, and the
# desktop's opener of files and links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libcurl4, libzip4, libarchive13, libtiff6, breeze-icon-theme, \
fonts-liberation, qt6-translations-l10n, xdg-utils")
# The server engine's driver, and the sound library the welcome plays through (without it the start is silent).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-odbc, unixodbc, libasound2")
include(CPack)
