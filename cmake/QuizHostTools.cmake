# Programs the build runs, such as the renderers of pictures and icons: they
# must run on the build machine. A cross build (for Windows) takes them from
# a build of the same sources for the build machine, with its Qt of the same
# version: QUIZ_HOST_BUILD names that build's folder, which lists its tools in
# quiz_host_tools.cmake.
if(CMAKE_CROSSCOMPILING)
    set(QUIZ_HOST_BUILD "" CACHE PATH "A build of these sources for the build machine, whose build-time tools a cross build runs")
    if(NOT EXISTS "${QUIZ_HOST_BUILD}/quiz_host_tools.cmake")
        message(FATAL_ERROR "A cross build runs the build-time tools of a build for this machine: "
            "set QUIZ_HOST_BUILD to a configured build folder of these sources (QUIZ_HOST_BUILD='${QUIZ_HOST_BUILD}')")
    endif()
    include("${QUIZ_HOST_BUILD}/quiz_host_tools.cmake")
endif()

# The tools draw with Qt off screen, and have a runtime folder of their own
# as Qt wants one: run them with QUIZ_TOOL_ENVIRONMENT before their command.
set(QUIZ_TOOL_RUNTIME ${PROJECT_BINARY_DIR}/runtime)
file(MAKE_DIRECTORY ${QUIZ_TOOL_RUNTIME})
file(CHMOD ${QUIZ_TOOL_RUNTIME} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(QUIZ_TOOL_ENVIRONMENT ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${QUIZ_TOOL_RUNTIME})

# quiz_host_tool(TOOL SOURCES sources... LIBS libraries...)
# Makes the tool in a native build (once, however often asked), or finds it
# in the build machine's build in a cross build. Sets, in the caller's scope,
# TOOL_RUN, the target a custom command runs ($<TARGET_FILE:...>), and
# TOOL_DEPENDS, what that command depends on.
function(quiz_host_tool tool)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBS")
    if(CMAKE_CROSSCOMPILING)
        set(${tool}_RUN quiz_host::${tool} PARENT_SCOPE)
        set(${tool}_DEPENDS $<TARGET_FILE:quiz_host::${tool}> PARENT_SCOPE)
        return()
    endif()
    if(NOT TARGET ${tool})
        qt_add_executable(${tool} ${arg_SOURCES})
        target_link_libraries(${tool} PRIVATE ${arg_LIBS})
        set_property(GLOBAL APPEND PROPERTY QUIZ_HOST_TOOLS ${tool})
    endif()
    set(${tool}_RUN ${tool} PARENT_SCOPE)
    set(${tool}_DEPENDS ${tool} PARENT_SCOPE)
endfunction()

# Lists the tools for cross builds, once every quiz has added its own.
function(quiz_export_host_tools)
    if(NOT CMAKE_CROSSCOMPILING)
        get_property(tools GLOBAL PROPERTY QUIZ_HOST_TOOLS)
        export(TARGETS ${tools} NAMESPACE quiz_host:: FILE ${PROJECT_BINARY_DIR}/quiz_host_tools.cmake)
    endif()
endfunction()
