# The catalogues in translations/ are compiled to .qm by lrelease on every build that changes
# them, into build/translations (where the program and the tests find them when not installed),
# and installed to share/ovelin/translations. lupdate never runs on its own: the ovelin_lupdate
# target reads every text of src/ and rewrites the .ts files (translators then fill them).
include(GNUInstallDirs)

set(OVELIN_LANGUAGES de fr es pt_BR zh_CN)
set(OVELIN_TRANSLATIONS_SOURCE ${PROJECT_SOURCE_DIR}/translations)
set(OVELIN_TRANSLATIONS_BUILD ${PROJECT_BINARY_DIR}/translations)
set(OVELIN_TRANSLATIONS_INSTALL ${CMAKE_INSTALL_DATADIR}/ovelin/translations)

# Debian's qt6-l10n-tools puts them in Qt's bin folder, outside PATH.
set(_qt_bins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
find_program(OVELIN_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${_qt_bins} REQUIRED)
find_program(OVELIN_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${_qt_bins} REQUIRED)

set(_ts_files)
set(_qm_files)
file(MAKE_DIRECTORY ${OVELIN_TRANSLATIONS_BUILD})
foreach(_lang IN LISTS OVELIN_LANGUAGES)
  set(_ts ${OVELIN_TRANSLATIONS_SOURCE}/ovelin_${_lang}.ts)
  set(_qm ${OVELIN_TRANSLATIONS_BUILD}/ovelin_${_lang}.qm)
  add_custom_command(
    OUTPUT ${_qm}
    COMMAND ${OVELIN_LRELEASE} -silent ${_ts} -qm ${_qm}
    DEPENDS ${_ts}
    VERBATIM)
  list(APPEND _ts_files ${_ts})
  list(APPEND _qm_files ${_qm})
endforeach()
add_custom_target(ovelin_translations ALL DEPENDS ${_qm_files})
install(FILES ${_qm_files} DESTINATION ${OVELIN_TRANSLATIONS_INSTALL})

add_custom_target(ovelin_lupdate
  COMMAND ${OVELIN_LUPDATE} -silent -recursive ${PROJECT_SOURCE_DIR}/src -extensions cpp,h
          -ts ${_ts_files}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Reading the texts of src/ into translations/*.ts"
  VERBATIM)
