# quiz_add_program(NAME quiz_name SYMBOL ns::program
#                  SOURCES name.h name.cpp
#                  [PICTURES files...]
#                  [TEST name_test.cpp]
#                  [SCREENSHOT keys...])
# Everything one quiz program is made of, from the folder that holds its
# description: the description as a library (name_puzzle), the program with
# its main, its pictures (files in assets/<name>/) compiled in and prepared at
# build time, its window icon (assets/icons/quiz_name.svg), its test, and what
# is installed of it (quiz_package_program: the program, its menu entry,
# icon, manual pages and software-centre entry, from packaging/).
# SCREENSHOT lists the keys tools/screenshots.sh types into it for docs/.
# The program is added to the one list of programs that the rest of the build
# and the scripts take it from (quiz_add_program_list).
function(quiz_add_program)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;SYMBOL;TEST" "SOURCES;PICTURES;SCREENSHOT")
    string(REGEX REPLACE "^quiz_" "" folder ${arg_NAME})
    set(library ${folder}_puzzle)
    set(header ${arg_SOURCES})
    list(FILTER header INCLUDE REGEX "\\.h$")
    list(GET header 0 header)

    add_library(${library} STATIC ${arg_SOURCES})
    target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${library} PUBLIC quiz_core)

    set(QUIZ_HEADER ${header})
    set(QUIZ_PROGRAM ${arg_SYMBOL})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/program_main.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_main.cpp @ONLY)
    qt_add_executable(${arg_NAME} ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_main.cpp)
    target_link_libraries(${arg_NAME} PRIVATE ${library})

    if(arg_PICTURES)
        set(assets ${PROJECT_SOURCE_DIR}/assets/${folder})
        list(TRANSFORM arg_PICTURES PREPEND ${assets}/)
        quiz_add_pictures(LIBRARY ${library} PROGRAM ${arg_NAME} HEADER ${header} SYMBOL ${arg_SYMBOL}
            PREFIX /${folder} BASE ${assets} FILES ${arg_PICTURES})
    endif()

    if(QUIZ_NATIVE_TESTS AND arg_TEST)
        quiz_add_test(${folder}_test ${arg_TEST} LIBS ${library})
    endif()

    quiz_add_icon(PROGRAM ${arg_NAME} DRAWING ${PROJECT_SOURCE_DIR}/assets/icons/${arg_NAME}.svg)
    if(WIN32)
        quiz_windows_program(${arg_NAME} DRAWING ${PROJECT_SOURCE_DIR}/assets/icons/${arg_NAME}.svg)
    endif()
    quiz_package_program(${arg_NAME})

    set_property(GLOBAL APPEND PROPERTY QUIZ_PROGRAMS ${arg_NAME})
    set_property(GLOBAL PROPERTY QUIZ_PROGRAM_${arg_NAME}_HEADER ${header})
    set_property(GLOBAL PROPERTY QUIZ_PROGRAM_${arg_NAME}_SYMBOL ${arg_SYMBOL})
    set_property(GLOBAL PROPERTY QUIZ_PROGRAM_${arg_NAME}_LIBRARY ${library})
    string(JOIN " " keys ${arg_SCREENSHOT})
    set_property(GLOBAL PROPERTY QUIZ_PROGRAM_${arg_NAME}_SCREENSHOT "${keys}")
endfunction()

# quiz_programs(variable): the names of all programs added so far, in order.
function(quiz_programs variable)
    get_property(programs GLOBAL PROPERTY QUIZ_PROGRAMS)
    set(${variable} ${programs} PARENT_SCOPE)
endfunction()

# quiz_add_program_list(), once all programs are added, makes from the list:
# - quiz_programs, a library whose quizPrograms() (quiz_programs.h) hands every
#   program's description to whoever iterates them, such as the tests;
# - build/programs.tsv, for the scripts: one line per program with its name,
#   its executable, its window's client size at 96 dpi (from its
#   description) and its screenshot keys ("-": none).
function(quiz_add_program_list)
    quiz_programs(programs)
    set(QUIZ_INCLUDES "")
    set(QUIZ_ENTRIES "")
    set(libraries "")
    set(arguments "")
    foreach(program IN LISTS programs)
        get_property(header GLOBAL PROPERTY QUIZ_PROGRAM_${program}_HEADER)
        get_property(symbol GLOBAL PROPERTY QUIZ_PROGRAM_${program}_SYMBOL)
        get_property(library GLOBAL PROPERTY QUIZ_PROGRAM_${program}_LIBRARY)
        get_property(keys GLOBAL PROPERTY QUIZ_PROGRAM_${program}_SCREENSHOT)
        if(keys STREQUAL "")
            set(keys "-")  # no screenshot
        endif()
        string(APPEND QUIZ_INCLUDES "#include \"${header}\"\n")
        string(APPEND QUIZ_ENTRIES "        {\"${program}\", &${symbol}},\n")
        list(APPEND libraries ${library})
        list(APPEND arguments $<TARGET_FILE:${program}> "${keys}")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/quiz_programs.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/quiz_programs.cpp @ONLY)
    add_library(quiz_programs STATIC ${PROJECT_SOURCE_DIR}/puzzles/quiz_programs.h
        ${CMAKE_CURRENT_BINARY_DIR}/quiz_programs.cpp)
    target_include_directories(quiz_programs PUBLIC ${PROJECT_SOURCE_DIR}/puzzles)
    target_link_libraries(quiz_programs PUBLIC ${libraries})

    if(NOT CMAKE_CROSSCOMPILING)
        qt_add_executable(program_list ${PROJECT_SOURCE_DIR}/puzzles/program_list.cpp)
        target_link_libraries(program_list PRIVATE quiz_programs)
        quiz_warnings(program_list)
        add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/programs.tsv
            COMMAND program_list ${CMAKE_BINARY_DIR}/programs.tsv ${arguments}
            DEPENDS program_list ${programs}
            COMMENT "Listing the programs for the scripts"
            VERBATIM)
        add_custom_target(quiz_program_list ALL DEPENDS ${CMAKE_BINARY_DIR}/programs.tsv)
    endif()
endfunction()
