# Registers a GoogleTest executable's tests with CTest: natively one entry per
# test, found by listing the executable. Under an emulator (the Windows build
# run by Wine) starting a process costs more than most tests, so the
# executable runs in a few processes instead, each a shard of its tests that
# GoogleTest picks from the environment; a failure prints the test's name.
set(VORKAN_EMULATED_TEST_SHARDS 4 CACHE STRING "Processes per test executable run under an emulator")

function(vorkan_add_gtests target)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        gtest_discover_tests(${target} ${ARGN})
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_PREFIX" "PROPERTIES")
    math(EXPR last "${VORKAN_EMULATED_TEST_SHARDS} - 1")
    foreach(shard RANGE ${last})
        set(name "${arg_TEST_PREFIX}${target}/shard${shard}")
        add_test(NAME ${name} COMMAND ${target})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${VORKAN_EMULATED_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}"
            ${arg_PROPERTIES})
    endforeach()
endfunction()
