# quiz_add_pictures(LIBRARY lib PROGRAM exe HEADER header.h SYMBOL ns::program
#                   PREFIX /name BASE dir FILES files...)
# Compiles the pictures into the quiz's library: raster pictures as they
# are, SVG drawings as recordings of Qt's paint commands (picture.h), so that
# no program parses SVG or needs Qt Svg. Compiles into the program a copy of
# each picture rendered at build time for the usual screen (96 dpi, scale 1),
# so that a start decodes and draws nothing; pictures are replayed at
# start-up only for other screens. Before that, the build replays every
# recording at the screen scales a program meets and fails where a single
# pixel differs from Qt Svg's own drawing.
#
# The recorder and renderers run during the build, on the build machine
# (QuizHostTools.cmake); only the build machine's build links Qt Svg.
if(NOT CMAKE_CROSSCOMPILING)
    add_library(quiz_svg_drawing STATIC ${PROJECT_SOURCE_DIR}/cmake/svg_drawing.h
        ${PROJECT_SOURCE_DIR}/cmake/svg_drawing.cpp)
    target_include_directories(quiz_svg_drawing PUBLIC ${PROJECT_SOURCE_DIR}/cmake)
    target_link_libraries(quiz_svg_drawing PUBLIC quiz_widgets Qt6::Svg)
endif()

function(quiz_add_pictures)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "LIBRARY;PROGRAM;HEADER;SYMBOL;PREFIX;BASE" "FILES")
    # qt_add_resources takes an unknown target's name for a variable's.
    if(NOT TARGET ${arg_PROGRAM})
        message(FATAL_ERROR "quiz_add_pictures: make the program ${arg_PROGRAM} before its pictures")
    endif()
    set(drawings ${arg_FILES})
    list(FILTER drawings INCLUDE REGEX "\\.svg$")
    set(raster ${arg_FILES})
    list(FILTER raster EXCLUDE REGEX "\\.svg$")
    if(raster)
        qt_add_resources(${arg_LIBRARY} "${arg_LIBRARY}_pictures" PREFIX ${arg_PREFIX} BASE ${arg_BASE}
            FILES ${raster})
    endif()

    if(drawings)
        quiz_host_tool(quiz_record_picture SOURCES ${PROJECT_SOURCE_DIR}/cmake/record_picture.cpp
            LIBS quiz_svg_drawing)
        set(directory ${CMAKE_CURRENT_BINARY_DIR}/${arg_LIBRARY}_recorded)
        set(recordings)
        foreach(file IN LISTS drawings)
            get_filename_component(name ${file} NAME)
            add_custom_command(OUTPUT ${directory}/${name}.recorded
                COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
                COMMAND ${QUIZ_TOOL_ENVIRONMENT} $<TARGET_FILE:${quiz_record_picture_RUN}>
                        ${file} ${directory}/${name}.recorded
                DEPENDS ${quiz_record_picture_DEPENDS} ${file}
                COMMENT "Recording the drawing ${name}"
                VERBATIM)
            list(APPEND recordings ${directory}/${name}.recorded)
        endforeach()
        qt_add_resources(${arg_LIBRARY} "${arg_LIBRARY}_recordings" PREFIX ${arg_PREFIX} BASE ${directory}
            FILES ${recordings})
    endif()

    set(tool ${arg_PROGRAM}_prepare_pictures)
    set(QUIZ_HEADER ${arg_HEADER})
    set(QUIZ_PROGRAM ${arg_SYMBOL})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/prepare_pictures.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${tool}.cpp @ONLY)
    quiz_host_tool(${tool} SOURCES ${CMAKE_CURRENT_BINARY_DIR}/${tool}.cpp LIBS ${arg_LIBRARY} quiz_widgets quiz_svg_drawing)

    set(directory ${CMAKE_CURRENT_BINARY_DIR}/${arg_PROGRAM}_prepared)
    set(outputs)
    foreach(file IN LISTS arg_FILES)
        get_filename_component(name ${file} NAME)
        list(APPEND outputs ${directory}/${name}.prepared)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${QUIZ_TOOL_ENVIRONMENT} $<TARGET_FILE:${${tool}_RUN}> ${directory} ${arg_PREFIX} ${arg_BASE}
        DEPENDS ${${tool}_DEPENDS} ${drawings}
        COMMENT "Checking the recorded drawings of ${arg_PROGRAM}, rendering its pictures for 96 dpi"
        VERBATIM)
    qt_add_resources(${arg_PROGRAM} "${arg_PROGRAM}_prepared_pictures" PREFIX ${arg_PREFIX} BASE ${directory}
        FILES ${outputs} OPTIONS -no-compress)
endfunction()
