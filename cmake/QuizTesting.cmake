# quiz_add_test(NAME SOURCES... [LIBS libs...])
# One QtTest executable per test file, run by CTest on the offscreen
# platform so that it needs no display; it can still be run by hand on one.
function(quiz_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
    qt_add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE quiz_testing ${arg_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/runtime"
        TIMEOUT 120)
endfunction()

# quiz_add_tool_test(NAME NEEDS tools... COMMAND command...)
# A test that needs tools from outside the build (tests/needs.sh): reported
# skipped, with the missing tool's name, on a machine that lacks one.
function(quiz_add_tool_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NEEDS;COMMAND")
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/needs.sh ${arg_NEEDS} -- ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
