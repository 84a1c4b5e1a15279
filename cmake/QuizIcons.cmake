# quiz_add_icon(PROGRAM exe DRAWING icon.svg)
# Renders the program's icon drawing at build time into the sizes its window
# offers to taskbars and window lists, and compiles them into the program
# under :/quiz/icon/SIZE.prepared, where the host finds them: a start then
# decodes no image for its icon.
set(QUIZ_ICON_SIZES 16 32 48 64)

function(quiz_add_icon)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PROGRAM;DRAWING" "")
    # The renderer runs on the build machine; a cross build takes it from a
    # build for that machine, as it does the picture renderers.
    if(CMAKE_CROSSCOMPILING)
        set(renderer quiz_host::quiz_render_icon)
        set(renderer_dependency $<TARGET_FILE:${renderer}>)
    else()
        if(NOT TARGET quiz_render_icon)
            qt_add_executable(quiz_render_icon ${PROJECT_SOURCE_DIR}/cmake/render_icon.cpp)
            target_link_libraries(quiz_render_icon PRIVATE quiz_widgets)
            set_property(GLOBAL APPEND PROPERTY QUIZ_HOST_TOOLS quiz_render_icon)
        endif()
        set(renderer quiz_render_icon)
        set(renderer_dependency quiz_render_icon)
    endif()
    set(directory ${CMAKE_CURRENT_BINARY_DIR}/${arg_PROGRAM}_icon)
    set(outputs)
    foreach(size IN LISTS QUIZ_ICON_SIZES)
        list(APPEND outputs ${directory}/${size}.prepared)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:${renderer}> ${arg_DRAWING} ${directory} ${QUIZ_ICON_SIZES}
        DEPENDS ${renderer_dependency} ${arg_DRAWING}
        COMMENT "Rendering the icon of ${arg_PROGRAM}"
        VERBATIM)
    qt_add_resources(${arg_PROGRAM} "${arg_PROGRAM}_icon" PREFIX /quiz/icon BASE ${directory}
        FILES ${outputs} OPTIONS -no-compress)
endfunction()
