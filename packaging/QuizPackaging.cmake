# Installing one quiz program as desktop software. Each program's own files
# live beside this one, named after the program:
#   NAME.desktop                        its menu entry
#   man/NAME.6.in, man/NAME.ru.6.in     its manual pages, English and Russian
#   metainfo/NAME.metainfo.xml.in       its software-centre entry
# and its icon is assets/icons/NAME.svg. What can be derived from the list
# of programs is filled in: each manual page's SEE ALSO names the other
# programs (@QUIZ_SEE_ALSO@), and the software-centre entry names the
# program's screenshot, docs/<folder>.png, at its size (@QUIZ_SCREENSHOT@,
# @QUIZ_SCREENSHOT_SIZE@).
include_guard(GLOBAL)
include(GNUInstallDirs)

# Who makes the programs, as software centres show it.
set(QUIZ_DEVELOPER "Classroom crossword quizzes")
# AppStream names each program in reverse-DNS form. The project has no domain
# of its own yet, so this one is under a domain reserved for examples.
set(QUIZ_APPSTREAM_ID_PREFIX org.example.crossword_quizzes)
# Software centres fetch screenshots from the web. The entries name the
# README's pictures (docs/*.png) under this address; whoever publishes the
# programs puts them there and sets the address of their own web host. The
# default, under the reserved example domain, honestly points nowhere yet.
set(QUIZ_SCREENSHOT_BASE_URL "https://example.org/crossword-quizzes/screenshots"
    CACHE STRING "Web address where docs/*.png are published for software centres")

if(UNIX)
    find_program(QUIZ_GZIP gzip REQUIRED)
endif()

# Compresses SOURCE into OUTPUT as Debian wants it: maximum compression, and
# neither the file's name nor a time stamp in the header, so that the same
# sources make the same bytes.
function(quiz_gzip source output)
    get_filename_component(dir ${output} DIRECTORY)
    string(REGEX REPLACE "\\.gz$" "" plain ${output})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND ${QUIZ_GZIP} -9nf ${plain}
        DEPENDS ${source}
        VERBATIM)
endfunction()

#   quiz_package_program(NAME)
# Installs the program NAME with its menu entry and icon, and on Unix
# desktops its software-centre entry; its manual pages follow once every
# program is known (quiz_package_manual_pages).
function(quiz_package_program name)
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${here}/${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${name}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    if(NOT UNIX)
        return()
    endif()

    # The screenshot tools/screenshots.sh makes of the program, at the size
    # the picture has; without the picture yet, its size is left out (and
    # the package test says to make it). The build looks again when docs/
    # changes.
    string(REGEX REPLACE "^quiz_" "" folder ${name})
    set(QUIZ_SCREENSHOT ${folder}.png)
    set(shot ${PROJECT_SOURCE_DIR}/docs/${QUIZ_SCREENSHOT})
    set(QUIZ_SCREENSHOT_SIZE "")
    if(EXISTS ${shot})
        # A PNG's IHDR chunk: width and height, 4 bytes each, from byte 16.
        file(READ ${shot} header OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING ${header} 0 8 width)
        string(SUBSTRING ${header} 8 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        set(QUIZ_SCREENSHOT_SIZE " width=\"${width}\" height=\"${height}\"")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shot})
    else()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs)
    endif()

    # AppStream wants the entry's file named after its id.
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}_package)
    set(QUIZ_PROGRAM ${name})
    set(QUIZ_APPSTREAM_ID ${QUIZ_APPSTREAM_ID_PREFIX}.${name})
    configure_file(${here}/metainfo/${name}.metainfo.xml.in
                   ${out}/${QUIZ_APPSTREAM_ID}.metainfo.xml @ONLY)
    install(FILES ${out}/${QUIZ_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()

#   quiz_package_manual_pages(PROGRAMS...)
# Installs the manual pages of every program, English and Russian, each with
# the others in its SEE ALSO, in the order of the list.
function(quiz_package_manual_pages)
    if(NOT UNIX)
        return()
    endif()
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(pages ${CMAKE_CURRENT_BINARY_DIR}/man_pages)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/man)
    foreach(name IN LISTS ARGN)
        set(others ${ARGN})
        list(REMOVE_ITEM others ${name})
        list(TRANSFORM others PREPEND ".BR ")
        list(TRANSFORM others APPEND " (6)")
        list(JOIN others ",\n" QUIZ_SEE_ALSO)
        configure_file(${here}/man/${name}.6.in ${pages}/${name}.6 @ONLY)
        configure_file(${here}/man/${name}.ru.6.in ${pages}/ru/${name}.6 @ONLY)
        quiz_gzip(${pages}/${name}.6 ${out}/${name}.6.gz)
        quiz_gzip(${pages}/ru/${name}.6 ${out}/ru/${name}.6.gz)
        add_custom_target(${name}_manual_pages ALL DEPENDS ${out}/${name}.6.gz ${out}/ru/${name}.6.gz)
        install(FILES ${out}/${name}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
        install(FILES ${out}/ru/${name}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)
    endforeach()
endfunction()
