# quiz_add_pictures(LIBRARY lib PROGRAM exe HEADER header.h SYMBOL ns::program
#                   PREFIX /name BASE dir FILES files...)
# Compiles the pictures into the quiz's library, and into its program a copy
# of each rendered at build time for the usual screen (96 dpi, scale 1), so
# that a start decodes and draws nothing. Pictures are rendered at start-up
# only for other screens.
#
# The renderer runs during the build, so it must run on the build machine. A
# cross build (for Windows) takes it from a build of the same sources for the
# build machine, with its Qt of the same version: QUIZ_HOST_BUILD names that
# build's folder, which lists its renderers in quiz_host_tools.cmake.
if(CMAKE_CROSSCOMPILING)
    set(QUIZ_HOST_BUILD "" CACHE PATH "A build of these sources for the build machine, whose picture renderers a cross build runs")
    if(NOT EXISTS "${QUIZ_HOST_BUILD}/quiz_host_tools.cmake")
        message(FATAL_ERROR "A cross build runs the picture renderers of a build for this machine: "
            "set QUIZ_HOST_BUILD to a configured build folder of these sources (QUIZ_HOST_BUILD='${QUIZ_HOST_BUILD}')")
    endif()
    include("${QUIZ_HOST_BUILD}/quiz_host_tools.cmake")
endif()

function(quiz_add_pictures)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "LIBRARY;PROGRAM;HEADER;SYMBOL;PREFIX;BASE" "FILES")
    qt_add_resources(${arg_LIBRARY} "${arg_LIBRARY}_pictures" PREFIX ${arg_PREFIX} BASE ${arg_BASE}
        FILES ${arg_FILES})

    set(tool ${arg_PROGRAM}_prepare_pictures)
    set(QUIZ_HEADER ${arg_HEADER})
    set(QUIZ_PROGRAM ${arg_SYMBOL})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/prepare_pictures.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${tool}.cpp @ONLY)
    if(CMAKE_CROSSCOMPILING)
        set(renderer quiz_host::${tool})
        set(renderer_dependency $<TARGET_FILE:${renderer}>)
    else()
        qt_add_executable(${tool} ${CMAKE_CURRENT_BINARY_DIR}/${tool}.cpp)
        target_link_libraries(${tool} PRIVATE ${arg_LIBRARY})
        set_property(GLOBAL APPEND PROPERTY QUIZ_HOST_TOOLS ${tool})
        set(renderer ${tool})
        set(renderer_dependency ${tool})
    endif()

    set(directory ${CMAKE_CURRENT_BINARY_DIR}/${arg_PROGRAM}_prepared)
    set(outputs)
    foreach(file IN LISTS arg_FILES)
        get_filename_component(name ${file} NAME)
        list(APPEND outputs ${directory}/${name}.prepared)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${renderer}> ${directory}
        DEPENDS ${renderer_dependency}
        COMMENT "Rendering the pictures of ${arg_PROGRAM} for 96 dpi"
        VERBATIM)
    qt_add_resources(${arg_PROGRAM} "${arg_PROGRAM}_prepared_pictures" PREFIX ${arg_PREFIX} BASE ${directory}
        FILES ${outputs} OPTIONS -no-compress)
endfunction()

# Lists the renderers for cross builds, once every quiz has added its own.
function(quiz_export_host_tools)
    if(NOT CMAKE_CROSSCOMPILING)
        get_property(tools GLOBAL PROPERTY QUIZ_HOST_TOOLS)
        export(TARGETS ${tools} NAMESPACE quiz_host:: FILE ${PROJECT_BINARY_DIR}/quiz_host_tools.cmake)
    endif()
endfunction()
