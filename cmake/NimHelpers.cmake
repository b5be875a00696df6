# Build settings shared by every target, and helpers to declare libraries and tests.

add_library(nim_build_flags INTERFACE)
target_compile_options(nim_build_flags INTERFACE -Wall -Wextra -Wpedantic)
if(NIM_WERROR)
    target_compile_options(nim_build_flags INTERFACE -Werror)
endif()
target_compile_definitions(nim_build_flags INTERFACE
    QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER QT_NO_FOREACH)
# The program's name and version in one generated header, "Version.h", that every area may include.
configure_file(${PROJECT_SOURCE_DIR}/src/Version.h.in ${PROJECT_BINARY_DIR}/generated/Version.h @ONLY)
target_include_directories(nim_build_flags INTERFACE ${PROJECT_BINARY_DIR}/generated)
if(NIM_SANITIZE)
    target_compile_options(nim_build_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                     -fno-omit-frame-pointer)
    target_link_options(nim_build_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The areas of src/ and which other areas each one may use: cmake/layers.txt, read once here. The arrows check
# (tests/layers) holds the #include lines of src/ to the same list, and nim_check_layers the links.
include(${PROJECT_SOURCE_DIR}/cmake/NimLayers.cmake)
nim_read_layers(${PROJECT_SOURCE_DIR}/cmake/layers.txt)

# nim_area_include_dir(area out): the include folder that shows one area of src/ and nothing else. Headers are
# named "area/File.h" everywhere; a target sees an area's headers only through the area's own libraries
# (PUBLIC: its users see it too), so a missing target_link_libraries fails to compile instead of linking by
# luck. The folder holds one link, <build>/include/<area>/<area> -> src/<area>.
function(nim_area_include_dir area out)
    set(root ${PROJECT_BINARY_DIR}/include/${area})
    if(NOT IS_SYMLINK ${root}/${area})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${area} ${root}/${area} SYMBOLIC)
    endif()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# nim_add_library(name SOURCES ... [PUBLIC ...] [PRIVATE ...]): one static library per source area. PUBLIC
# dependencies appear in the area's headers; PRIVATE ones are the area's own business (its users still link
# them, a static library being what it is, but cannot include them). The area is the folder under src/.
function(nim_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" area "${folder}")
    if(NOT area IN_LIST NIM_AREAS)
        message(FATAL_ERROR "${name}: src/${area} is not an area of cmake/layers.txt")
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    nim_area_include_dir(${area} include_dir)
    target_include_directories(${name} PUBLIC ${include_dir})
    target_link_libraries(${name} PUBLIC nim_build_flags ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    set_target_properties(${name} PROPERTIES NIM_AREA ${area})
    set_property(GLOBAL APPEND PROPERTY NIM_LIBRARIES ${name})
endfunction()

# nim_check_layers(): every link from one area's library to another area's library is an arrow of
# cmake/layers.txt. Called once all areas are declared.
function(nim_check_layers)
    get_property(libraries GLOBAL PROPERTY NIM_LIBRARIES)
    set(wrong "")
    foreach(library IN LISTS libraries)
        get_target_property(area ${library} NIM_AREA)
        get_target_property(links ${library} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(NOT TARGET ${link})
                continue()
            endif()
            get_target_property(linked_area ${link} NIM_AREA)
            if(NOT linked_area OR linked_area STREQUAL area OR linked_area IN_LIST NIM_LAYER_USES_${area})
                continue()
            endif()
            list(APPEND wrong "${library} links ${link}: ${area} may not use ${linked_area}")
        endforeach()
    endforeach()
    if(wrong)
        list(JOIN wrong "\n  " text)
        message(FATAL_ERROR "Links against the arrows of cmake/layers.txt:\n  ${text}")
    endif()
endfunction()

set(NIM_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
set(NIM_X11_SESSION ${PROJECT_SOURCE_DIR}/tests/support/x11-session)

# nim_add_test(name SOURCES ... LIBS ... LABEL unit|gui|x11 [TIMEOUT s]): one Qt Test executable per test class.
# unit and gui tests run on the offscreen platform with the fake desktop; x11 tests run inside a private
# Xvfb + openbox session.
function(nim_add_test name)
    cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE nim_build_flags Qt6::Test ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(ARG_LABEL STREQUAL "x11")
        add_test(NAME ${name} COMMAND ${NIM_X11_SESSION} $<TARGET_FILE:${name}>)
        # Real keyboards, focus and clipboard timing suffer when other tests load the machine.
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
        set(platform "QT_QPA_PLATFORM=xcb;NIMBRELLE_PLATFORM=x11")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(platform "QT_QPA_PLATFORM=offscreen;NIMBRELLE_PLATFORM=fake")
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS ${ARG_LABEL}
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "${platform};NIM_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${NIM_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
