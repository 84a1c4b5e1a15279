# quiz_windows_program(NAME [DRAWING icon.svg])
# What makes a quiz a Windows program: a window program with no console,
# the icon Explorer and the taskbar show (an .ico rendered at build time from
# its icon drawing, in the sizes Windows asks for), and a version resource
# whose product name and description are its menu entry's Name and Comment
# (packaging/NAME.desktop), so that every list of programs names it alike.
include_guard(GLOBAL)
set(QUIZ_WINDOWS_ICON_SIZES 16 24 32 48 64 256)
if(WIN32)
    enable_language(RC)
endif()

# quiz_desktop_entry(NAME variable KEY): the KEY= line of the program's menu
# entry, for the version resource and the Start menu alike.
function(quiz_desktop_entry name variable key)
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/${name}.desktop lines REGEX "^${key}=" ENCODING UTF-8)
    string(REGEX REPLACE ";.*" "" line "${lines}")
    string(REGEX REPLACE "^${key}=" "" value "${line}")
    if(value STREQUAL "")
        message(FATAL_ERROR "packaging/${name}.desktop has no ${key}= line")
    endif()
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

function(quiz_windows_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DRAWING" "")
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE TRUE)

    set(ico ${CMAKE_CURRENT_BINARY_DIR}/${name}.ico)
    quiz_host_tool(quiz_render_icon SOURCES ${PROJECT_SOURCE_DIR}/cmake/render_icon.cpp LIBS quiz_svg_drawing)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${QUIZ_TOOL_ENVIRONMENT} $<TARGET_FILE:${quiz_render_icon_RUN}> --ico ${arg_DRAWING} ${ico}
                ${QUIZ_WINDOWS_ICON_SIZES}
        DEPENDS ${quiz_render_icon_DEPENDS} ${arg_DRAWING}
        COMMENT "Rendering the Windows icon of ${name}"
        VERBATIM)

    set(QUIZ_ICO ${ico})
    set(QUIZ_RC_PROGRAM ${name})
    quiz_desktop_entry(${name} QUIZ_RC_NAME Name)
    quiz_desktop_entry(${name} QUIZ_RC_COMMENT Comment)
    set(QUIZ_RC_LICENCE "GNU GPL, version 3 or later")
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
    target_sources(${name} PRIVATE ${rc})
endfunction()
