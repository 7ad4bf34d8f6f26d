# What `cmake --install` and the Debian package lay down: the program, what a working folder is prepared
# from on its first start (share/tavorix), and its desktop entry and icon.

include(GNUInstallDirs)

install(TARGETS tavorix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(part datos reports bmps graficos fondos ayuda)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${part})
        install(DIRECTORY ${PROJECT_SOURCE_DIR}/${part} DESTINATION ${CMAKE_INSTALL_DATADIR}/tavorix)
    endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/cmake/tavorix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/bmps/tavorix.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)

set(CPACK_PACKAGE_NAME tavorix)
set(CPACK_PACKAGE_VENDOR "Tavorix")
set(CPACK_PACKAGE_CONTACT "Tavorix <tavorix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Archivo profesional del Arquitecto Técnico")
set(CPACK_PACKAGE_DESCRIPTION "Lleva los encargos de intervención profesional, el directorio de clientes y \
técnicos, los documentos, contratos y facturas, y calcula honorarios, cuotas y primas del seguro.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tavorix)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the linker cannot see them: the SVG icon engine, the icons and fonts the screens
# are drawn with, the standard dialogs in Spanish, and the desktop's opener of files and links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, breeze-icon-theme, fonts-liberation, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-odbc, unixodbc")
include(CPack)
