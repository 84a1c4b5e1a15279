# quiz_add_icon(PROGRAM exe DRAWING icon.svg)
# Renders the program's icon drawing at build time into the sizes its window
# offers to taskbars and window lists, and compiles them into the program
# under :/quiz/icon/SIZE.prepared, where the host finds them: a start then
# decodes no image for its icon.
set(QUIZ_ICON_SIZES 16 32 48 64)

function(quiz_add_icon)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PROGRAM;DRAWING" "")
    # The renderer runs on the build machine (QuizHostTools.cmake).
    quiz_host_tool(quiz_render_icon SOURCES ${PROJECT_SOURCE_DIR}/cmake/render_icon.cpp LIBS quiz_svg_drawing)
    set(directory ${CMAKE_CURRENT_BINARY_DIR}/${arg_PROGRAM}_icon)
    set(outputs)
    foreach(size IN LISTS QUIZ_ICON_SIZES)
        list(APPEND outputs ${directory}/${size}.prepared)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${QUIZ_TOOL_ENVIRONMENT} $<TARGET_FILE:${quiz_render_icon_RUN}> ${arg_DRAWING} ${directory} ${QUIZ_ICON_SIZES}
        DEPENDS ${quiz_render_icon_DEPENDS} ${arg_DRAWING}
        COMMENT "Rendering the icon of ${arg_PROGRAM}"
        VERBATIM)
    qt_add_resources(${arg_PROGRAM} "${arg_PROGRAM}_icon" PREFIX /quiz/icon BASE ${directory}
        FILES ${outputs} OPTIONS -no-compress)
endfunction()
