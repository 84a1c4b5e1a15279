# quiz_add_icon(PROGRAM exe DRAWING icon.svg)
# Renders the program's icon drawing at build time into the sizes its window
# offers to taskbars and window lists, and compiles them into the program
# under :/quiz/icon/SIZE.png, where the host finds them.
set(QUIZ_ICON_SIZES 16 32 48 64)

function(quiz_add_icon)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PROGRAM;DRAWING" "")
    if(NOT TARGET quiz_render_icon)
        qt_add_executable(quiz_render_icon ${PROJECT_SOURCE_DIR}/cmake/render_icon.cpp)
        target_link_libraries(quiz_render_icon PRIVATE Qt6::Gui Qt6::Svg)
    endif()
    set(directory ${CMAKE_CURRENT_BINARY_DIR}/${arg_PROGRAM}_icon)
    set(outputs)
    foreach(size IN LISTS QUIZ_ICON_SIZES)
        list(APPEND outputs ${directory}/${size}.png)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:quiz_render_icon> ${arg_DRAWING} ${directory} ${QUIZ_ICON_SIZES}
        DEPENDS quiz_render_icon ${arg_DRAWING}
        COMMENT "Rendering the icon of ${arg_PROGRAM}"
        VERBATIM)
    qt_add_resources(${arg_PROGRAM} "${arg_PROGRAM}_icon" PREFIX /quiz/icon BASE ${directory}
        FILES ${outputs} OPTIONS -no-compress)
endfunction()
