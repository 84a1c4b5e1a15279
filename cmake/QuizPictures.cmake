# quiz_add_pictures(LIBRARY lib PROGRAM exe HEADER header.h SYMBOL ns::program
#                   PREFIX /name BASE dir FILES files...)
# Compiles the pictures into the quiz's library, and into its program a copy
# of each rendered at build time for the usual screen (96 dpi, scale 1), so
# that a start decodes and draws nothing. Pictures are rendered at start-up
# only for other screens.
#
# The renderer runs during the build, on the build machine (QuizHostTools.cmake).

function(quiz_add_pictures)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "LIBRARY;PROGRAM;HEADER;SYMBOL;PREFIX;BASE" "FILES")
    # qt_add_resources takes an unknown target's name for a variable's.
    if(NOT TARGET ${arg_PROGRAM})
        message(FATAL_ERROR "quiz_add_pictures: make the program ${arg_PROGRAM} before its pictures")
    endif()
    qt_add_resources(${arg_LIBRARY} "${arg_LIBRARY}_pictures" PREFIX ${arg_PREFIX} BASE ${arg_BASE}
        FILES ${arg_FILES})

    set(tool ${arg_PROGRAM}_prepare_pictures)
    set(QUIZ_HEADER ${arg_HEADER})
    set(QUIZ_PROGRAM ${arg_SYMBOL})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/prepare_pictures.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${tool}.cpp @ONLY)
    quiz_host_tool(${tool} SOURCES ${CMAKE_CURRENT_BINARY_DIR}/${tool}.cpp LIBS ${arg_LIBRARY} quiz_widgets)

    set(directory ${CMAKE_CURRENT_BINARY_DIR}/${arg_PROGRAM}_prepared)
    set(outputs)
    foreach(file IN LISTS arg_FILES)
        get_filename_component(name ${file} NAME)
        list(APPEND outputs ${directory}/${name}.prepared)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${${tool}_RUN}> ${directory}
        DEPENDS ${${tool}_DEPENDS}
        COMMENT "Rendering the pictures of ${arg_PROGRAM} for 96 dpi"
        VERBATIM)
    qt_add_resources(${arg_PROGRAM} "${arg_PROGRAM}_prepared_pictures" PREFIX ${arg_PREFIX} BASE ${directory}
        FILES ${outputs} OPTIONS -no-compress)
endfunction()
