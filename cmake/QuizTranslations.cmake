# The programs' command-line texts in the user's language, through Qt's
# translation system: translations/quiz_LANG.ts, one file a language,
# compiled with Qt's lrelease (Debian: qt6-l10n-tools) at build time and
# compiled into the programs under :/quiz/translations, where
# core/host/translations.cpp finds them. The sources are written in English;
# its file, which translates nothing, lets a preference for English come
# before one for another language.
# Qt's own catalogue of each of those languages (qtbase_LANG.qm) comes with
# Qt on Linux (Debian: qt6-translations-l10n); the Windows programs have no
# Qt installed beside them and get it compiled in, from the build machine's
# Qt, as .qm files are the same on every platform.
#
#   cmake --build build --target update_translations
# runs lupdate: every .ts file then holds each text the sources mark, with
# its place, and keeps its translations.

# A cross build takes the tool and Qt's catalogues from the build machine's
# build (QuizHostTools.cmake), which lists them for it.
set(translation_tools ${PROJECT_BINARY_DIR}/quiz_translation_tools.cmake)
if(CMAKE_CROSSCOMPILING)
    include(${QUIZ_HOST_BUILD}/quiz_translation_tools.cmake)
else()
    set(qt_tools ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
    find_program(QUIZ_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${qt_tools}
        DOC "Qt's lrelease, which compiles the translations (Debian: qt6-l10n-tools)")
    find_program(QUIZ_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${qt_tools}
        DOC "Qt's lupdate, which gathers the texts to translate (Debian: qt6-l10n-tools)")
    if(NOT QUIZ_LRELEASE)
        message(FATAL_ERROR "Qt's lrelease compiles the translations: install qt6-l10n-tools (tools/setup.sh does)")
    endif()
    set(QUIZ_QT_TRANSLATIONS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
    file(CONFIGURE OUTPUT ${translation_tools} CONTENT
        "set(QUIZ_LRELEASE \"${QUIZ_LRELEASE}\")\nset(QUIZ_QT_TRANSLATIONS \"${QUIZ_QT_TRANSLATIONS}\")\n")
endif()

file(GLOB QUIZ_TRANSLATIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/quiz_*.ts)

# quiz_add_translations(TARGET): compiles the translations into the target.
function(quiz_add_translations target)
    set(directory ${CMAKE_CURRENT_BINARY_DIR}/translations)
    set(files)
    foreach(source IN LISTS QUIZ_TRANSLATIONS)
        get_filename_component(name ${source} NAME_WE)
        set(compiled ${directory}/${name}.qm)
        add_custom_command(OUTPUT ${compiled}
            COMMAND ${QUIZ_LRELEASE} -silent ${source} -qm ${compiled}
            DEPENDS ${source}
            COMMENT "Compiling the translation ${name}"
            VERBATIM)
        list(APPEND files ${compiled})
        string(REGEX REPLACE "^quiz_" "" language ${name})
        set(toolkit ${QUIZ_QT_TRANSLATIONS}/qtbase_${language}.qm)
        if(WIN32 AND EXISTS ${toolkit})
            configure_file(${toolkit} ${directory}/qtbase_${language}.qm COPYONLY)
            list(APPEND files ${directory}/qtbase_${language}.qm)
        endif()
    endforeach()
    qt_add_resources(${target} quiz_translations PREFIX /quiz/translations BASE ${directory} FILES ${files})
endfunction()

# Where the texts to translate are: the command line and the programs that
# read theirs. English, the sources' language, keeps only plural forms.
if(QUIZ_LUPDATE)
    set(commands)
    foreach(source IN LISTS QUIZ_TRANSLATIONS)
        set(only)
        if(source MATCHES "_en\\.ts$")
            set(only -pluralonly)
        endif()
        list(APPEND commands COMMAND ${QUIZ_LUPDATE} -silent -locations none -no-obsolete ${only}
            core/host player puzzles -ts ${source})
    endforeach()
    add_custom_target(update_translations ${commands}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Gathering the texts to translate into translations/"
        VERBATIM)
endif()
