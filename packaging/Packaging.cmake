# Installation and the Debian package. Included at the end of the top CMakeLists, so that every executable
# target exists by then.
#
# Layout under the prefix (/usr in the package):
#   lib/yuexue/        the program folder: executables, the sound device module, the compiled demo course
#                      (data/, MuteData/, help/, effect sounds) and the marker that tells the program it is
#                      installed, so that it keeps Config.ini and Temp in the user's folders and never writes
#                      beside itself
#   bin/               symbolic links to the executables
#   share/applications/yuexue.desktop, share/icons/hicolor/<n>x<n>/apps/yuexue.png
#
# The demo course is compiled into the program folder by yuexue-content before installing (scripts/package
# does it); installing without it stops with a message.

set(YX_INSTALL_PROGRAM_DIR lib/yuexue)
set(YX_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)

# The executables, with a link in bin/ for each. The tools that are not part of every checkout are installed
# when their target exists.
set(YX_INSTALLED_PROGRAMS yuexue yuexue-content)
foreach(tool yuexue-export yuexue-score yuexue-review)
    if(TARGET ${tool})
        list(APPEND YX_INSTALLED_PROGRAMS ${tool})
    endif()
endforeach()
install(TARGETS ${YX_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${YX_INSTALL_PROGRAM_DIR})
# The sound device module, which the program loads from beside itself.
install(TARGETS yx_sound_devices LIBRARY DESTINATION ${YX_INSTALL_PROGRAM_DIR})
file(MAKE_DIRECTORY ${YX_PACKAGING_BINARY_DIR}/bin)
foreach(program ${YX_INSTALLED_PROGRAMS})
    file(CREATE_LINK ../${YX_INSTALL_PROGRAM_DIR}/${program} ${YX_PACKAGING_BINARY_DIR}/bin/${program} SYMBOLIC)
    install(FILES ${YX_PACKAGING_BINARY_DIR}/bin/${program} DESTINATION bin)
endforeach()

file(WRITE ${YX_PACKAGING_BINARY_DIR}/yuexue.installed
    "This folder was installed by a package and stays read-only: Config.ini is kept in ~/.config/yuexue and\n"
    "the scratch files in ~/.cache/yuexue/Temp.\n")
install(FILES ${YX_PACKAGING_BINARY_DIR}/yuexue.installed DESTINATION ${YX_INSTALL_PROGRAM_DIR})

# The demo course.
set(YX_EFFECT_SOUNDS ok.wav no.wav Fail.wav pass.wav WRONG.wav Win.wav)
install(CODE "
    foreach(part data/QELTData.dat data/Keys.ini MuteData/1.MP3 help)
        if(NOT EXISTS \"${YX_PROGRAM_DIR}/\${part}\")
            message(FATAL_ERROR \"The demo course is not compiled into ${YX_PROGRAM_DIR} (\${part} is missing): \"
                \"run yuexue-content build content ${YX_PROGRAM_DIR} first.\")
        endif()
    endforeach()")
install(DIRECTORY ${YX_PROGRAM_DIR}/data ${YX_PROGRAM_DIR}/MuteData ${YX_PROGRAM_DIR}/help
    DESTINATION ${YX_INSTALL_PROGRAM_DIR})
list(TRANSFORM YX_EFFECT_SOUNDS PREPEND ${YX_PROGRAM_DIR}/ OUTPUT_VARIABLE YX_EFFECT_SOUND_FILES)
install(FILES ${YX_EFFECT_SOUND_FILES} DESTINATION ${YX_INSTALL_PROGRAM_DIR})

# The desktop entry and the icon, drawn at build time in every size of the icon theme.
add_executable(yuexue-icon ${CMAKE_CURRENT_LIST_DIR}/icon/IconTool.cpp)
target_link_libraries(yuexue-icon PRIVATE Qt6::Gui)
set_target_properties(yuexue-icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${YX_PACKAGING_BINARY_DIR})
yx_target_defaults(yuexue-icon)
set(YX_ICON_DIR ${YX_PACKAGING_BINARY_DIR}/icons)
add_custom_command(
    OUTPUT ${YX_ICON_DIR}/hicolor/16x16/apps/yuexue.png ${YX_ICON_DIR}/hicolor/256x256/apps/yuexue.png
    # A sanitizer build must not fail on what the drawing tool leaves allocated at its end.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
        $<TARGET_FILE:yuexue-icon> ${YX_ICON_DIR}
    DEPENDS yuexue-icon
    COMMENT "Drawing the program's icon")
add_custom_target(yuexue-icons ALL DEPENDS ${YX_ICON_DIR}/hicolor/256x256/apps/yuexue.png)
install(DIRECTORY ${YX_ICON_DIR}/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/yuexue.desktop DESTINATION share/applications)

# The copyright file and the changelog (gzip -9n, as Debian's policy asks) in share/doc/yuexue.
string(TIMESTAMP YX_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${YX_PACKAGING_BINARY_DIR}/changelog
    "yuexue (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
    "  * Release ${PROJECT_VERSION} of the courseware, built from the project's source.\n\n"
    " -- Yuexue Studio <support@example.com>  ${YX_CHANGELOG_DATE}\n")
add_custom_command(
    OUTPUT ${YX_PACKAGING_BINARY_DIR}/changelog.gz
    COMMAND gzip -9nf ${YX_PACKAGING_BINARY_DIR}/changelog -c > ${YX_PACKAGING_BINARY_DIR}/changelog.gz
    DEPENDS ${YX_PACKAGING_BINARY_DIR}/changelog
    COMMENT "Compressing the changelog")
add_custom_target(yuexue-changelog ALL DEPENDS ${YX_PACKAGING_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/doc/copyright ${YX_PACKAGING_BINARY_DIR}/changelog.gz
    DESTINATION share/doc/yuexue)

# The Debian package: yuexue_<version>_<arch>.deb. Library dependencies come from dpkg-shlibdeps; the
# Chinese and Japanese fonts and the voice analysis library (opened when a take is first analysed) are named,
# since nothing links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yuexue)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Yuexue Studio")
set(CPACK_PACKAGE_CONTACT "Yuexue Studio <support@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese courseware for Chinese-speaking learners (elementary)")
# The long description, one string (set() with several would join them with ";") in lines of at most 80
# columns; CPack puts the summary before it as the synopsis line.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "悦学—晨风教程「初级」: word learning with automatic playback,\n"
    "follow-reading with voice recording, recall and spelling drills, listening\n"
    "quizzes, text reading, the kana chart with waveforms, kana drills, voice\n"
    "repeat, grammar documents, a word-matching game and MP3 export. Comes with a\n"
    "demo course and yuexue-content, the compiler that builds a course from\n"
    "plain-text sources.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/yuexue")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, libaubio5")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "open-jtalk, open-jtalk-mecab-naist-jdic, hts-voice-nitech-jp-atr503-m001, kakasi, espeak-ng")
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
