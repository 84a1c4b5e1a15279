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
# SCREENSHOT lists the keys (X key names, as xdotool takes them) that
# tools/screenshots.sh types into it before grading, for docs/<folder>.png.
# The description links the model alone; the program adds the host.
# The program is added to the one list of programs that the rest of the build
# and the scripts take it from (quiz_add_program_list).
function(quiz_add_program)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;SYMBOL;TEST" "SOURCES;PICTURES;SCREENSHOT")
    string(REGEX REPLACE "^quiz_" "" folder ${arg_NAME})
    if(NOT arg_SCREENSHOT)
        message(FATAL_ERROR "${arg_NAME} needs SCREENSHOT: the keys tools/screenshots.sh types into it for "
            "docs/${folder}.png, the picture its software-centre entry shows")
    endif()
    set(library ${folder}_puzzle)
    set(header ${arg_SOURCES})
    list(FILTER header INCLUDE REGEX "\\.h$")
    list(GET header 0 header)

    # The description is plain data: it links the model alone.
    add_library(${library} STATIC ${arg_SOURCES})
    target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${library} PUBLIC quiz_model)
    set_target_properties(${library} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

    # The program exists before its pictures, which it gets a copy of,
    # prepared at build time.
    set(QUIZ_HEADER ${header})
    set(QUIZ_PROGRAM ${arg_SYMBOL})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/program_main.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_main.cpp @ONLY)
    qt_add_executable(${arg_NAME} ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}_main.cpp)

    # What a window of the quiz needs besides the core: the description and,
    # where it has pictures, the pictures compiled in (a library of their own,
    # as resources need Qt).
    set(window_library ${library})
    if(arg_PICTURES)
        set(window_library ${folder}_pictures)
        add_library(${window_library} STATIC)
        target_link_libraries(${window_library} PUBLIC ${library})
        set(assets ${PROJECT_SOURCE_DIR}/assets/${folder})
        list(TRANSFORM arg_PICTURES PREPEND ${assets}/)
        quiz_add_pictures(LIBRARY ${window_library} PROGRAM ${arg_NAME} HEADER ${header} SYMBOL ${arg_SYMBOL}
            PREFIX /${folder} BASE ${assets} FILES ${arg_PICTURES})
    endif()

    target_link_libraries(${arg_NAME} PRIVATE ${window_library} quiz_host)

    if(QUIZ_NATIVE_TESTS AND arg_TEST)
        quiz_add_test(${folder}_test ${arg_TEST} LIBS ${window_library})
    endif()

    quiz_finish_program(${arg_NAME})

    # What the list of programs takes from each, kept on the program itself.
    string(JOIN " " keys ${arg_SCREENSHOT})
    set_target_properties(${arg_NAME} PROPERTIES
        QUIZ_HEADER ${header}
        QUIZ_SYMBOL ${arg_SYMBOL}
        QUIZ_DESCRIPTION ${library}
        QUIZ_WINDOW_LIBRARY ${window_library}
        QUIZ_SCREENSHOT "${keys}")
    set_property(GLOBAL APPEND PROPERTY QUIZ_PROGRAMS ${arg_NAME})
endfunction()

# quiz_finish_program(NAME)
# What every program of the project gets besides its code, whether a quiz or
# the quiz player: its window icon (assets/icons/NAME.svg), on Windows its
# icon file and version resource, and its install rules.
function(quiz_finish_program name)
    set(drawing ${PROJECT_SOURCE_DIR}/assets/icons/${name}.svg)
    quiz_add_icon(PROGRAM ${name} DRAWING ${drawing})
    if(WIN32)
        quiz_windows_program(${name} DRAWING ${drawing})
    endif()
    quiz_package_program(${name})
endfunction()

# quiz_programs(variable): the names of all programs added so far, in order.
function(quiz_programs variable)
    get_property(programs GLOBAL PROPERTY QUIZ_PROGRAMS)
    set(${variable} ${programs} PARENT_SCOPE)
endfunction()

# quiz_add_program_list(), once all programs are added, makes from the list:
# - quiz_programs, a library whose quizPrograms() (quiz_programs.h) hands every
#   program's description to whoever iterates them, and quiz_program_windows,
#   the same with every program's pictures, for the tests that open them;
# - build/programs.tsv, for the scripts: one line per program with its name,
#   its executable, its window's client size at 96 dpi (from its
#   description) and its screenshot keys ("-": none).
function(quiz_add_program_list)
    quiz_programs(programs)
    set(QUIZ_INCLUDES "")
    set(QUIZ_ENTRIES "")
    set(libraries "")
    set(window_libraries "")
    set(arguments "")
    foreach(program IN LISTS programs)
        get_target_property(header ${program} QUIZ_HEADER)
        get_target_property(symbol ${program} QUIZ_SYMBOL)
        get_target_property(library ${program} QUIZ_DESCRIPTION)
        get_target_property(window_library ${program} QUIZ_WINDOW_LIBRARY)
        get_target_property(keys ${program} QUIZ_SCREENSHOT)
        if(keys STREQUAL "")
            set(keys "-")  # no screenshot
        endif()
        string(APPEND QUIZ_INCLUDES "#include \"${header}\"\n")
        string(APPEND QUIZ_ENTRIES "        {\"${program}\", &${symbol}},\n")
        list(APPEND libraries ${library})
        list(APPEND window_libraries ${window_library})
        list(APPEND arguments $<TARGET_FILE:${program}> "${keys}")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/quiz_programs.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/quiz_programs.cpp @ONLY)
    add_library(quiz_programs STATIC ${PROJECT_SOURCE_DIR}/puzzles/quiz_programs.h
        ${CMAKE_CURRENT_BINARY_DIR}/quiz_programs.cpp)
    target_include_directories(quiz_programs PUBLIC ${PROJECT_SOURCE_DIR}/puzzles)
    target_link_libraries(quiz_programs PUBLIC ${libraries})
    set_target_properties(quiz_programs PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    # Every program's window as the tests open it: with its pictures.
    add_library(quiz_program_windows INTERFACE)
    target_link_libraries(quiz_program_windows INTERFACE quiz_programs ${window_libraries})

    if(NOT CMAKE_CROSSCOMPILING)
        add_executable(program_list ${PROJECT_SOURCE_DIR}/puzzles/program_list.cpp)
        target_link_libraries(program_list PRIVATE quiz_programs)
        set_target_properties(program_list PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/programs.tsv
            COMMAND program_list ${CMAKE_BINARY_DIR}/programs.tsv ${arguments}
            DEPENDS program_list ${programs}
            COMMENT "Listing the programs for the scripts"
            VERBATIM)
        add_custom_target(quiz_program_list ALL DEPENDS ${CMAKE_BINARY_DIR}/programs.tsv)
    endif()
endfunction()
