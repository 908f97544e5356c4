# cmake --install build [--prefix DIR]

install(TARGETS tiffin-time)
install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/tiffin-time)
install(FILES packaging/tiffin-time.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icon/tiffin-time.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
