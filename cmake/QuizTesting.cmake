# The runtime directory the tests run with (XDG_RUNTIME_DIR), the same for
# every test and made before any of them by the fixture quiz_runtime_dir:
# a login session has one; a root shell or a CI runner may not.
set(QUIZ_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/runtime)
if(BUILD_TESTING)
    add_test(NAME quiz_runtime_dir
        COMMAND ${CMAKE_COMMAND} -DDIR=${QUIZ_TEST_RUNTIME_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/make_private_dir.cmake)
    set_tests_properties(quiz_runtime_dir PROPERTIES FIXTURES_SETUP quiz_runtime_dir)
endif()

# quiz_test_environment(NAME [OFFSCREEN] [VARIABLE=VALUE...])
# The environment of a test: the runtime directory and, with OFFSCREEN, Qt's
# offscreen platform without the desktop's platform theme, so that it needs
# no display; then the variables given.
function(quiz_test_environment name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OFFSCREEN" "" "")
    set(environment XDG_RUNTIME_DIR=${QUIZ_TEST_RUNTIME_DIR})
    if(arg_OFFSCREEN)
        list(APPEND environment QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=)
    endif()
    list(APPEND environment ${arg_UNPARSED_ARGUMENTS})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" FIXTURES_REQUIRED quiz_runtime_dir)
endfunction()

# quiz_add_test(NAME SOURCES... [LIBS libs...])
# One QtTest executable per test file, run by CTest on the offscreen
# platform so that it needs no display; it can still be run by hand on one.
function(quiz_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
    qt_add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE quiz_testing ${arg_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    quiz_test_environment(${name} OFFSCREEN)
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()

# quiz_add_tool_test(NAME NEEDS tools... COMMAND command...)
# A test that needs tools from outside the build (tests/needs.sh): reported
# skipped, with the missing tool's name, on a machine that lacks one.
function(quiz_add_tool_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NEEDS;COMMAND")
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/needs.sh ${arg_NEEDS} -- ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()
