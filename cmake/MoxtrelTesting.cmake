# GoogleTest and the way every test program is registered with CTest.
#
# Natively the distribution's GoogleTest package is used. A cross build compiles it from
# the distribution's source (/usr/src/googletest) with the cross compiler. Windows
# programs run through the build's Wine runner, wine-run in the build folder (from
# cmake/wine-run.in), in a private prefix inside the build folder.

if(CMAKE_CROSSCOMPILING)
    set(MOXTREL_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources for cross builds")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${MOXTREL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # GoogleTest defines the GTest:: names itself.
    set(MOXTREL_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(MOXTREL_WINEARCH win32)
    else()
        set(MOXTREL_WINEARCH win64)
    endif()
    set(MOXTREL_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${MOXTREL_WINE_RUN} @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${MOXTREL_WINE_RUN})
    # Everything that runs under Wine in a test holds this lock, whatever its prefix: the
    # display is one (its foreground, pointer, keys and screen), and a prefix being made
    # brings up Wine's desktop on it. So Wine runs one test at a time even under ctest -j.
    set(MOXTREL_WINE_LOCK wine)
    # The runner without a program only makes the prefix.
    add_test(NAME wineprefix COMMAND ${MOXTREL_WINE_RUN})
    set_tests_properties(wineprefix PROPERTIES FIXTURES_SETUP wineprefix RESOURCE_LOCK ${MOXTREL_WINE_LOCK})
else()
    find_package(GTest REQUIRED)
endif()

include(GoogleTest)

# moxtrel_add_test(<target> [args...]): registers every case of a GoogleTest program as a
# CTest test of its own, named <target>:<Suite>.<Case>, so that a failure names its case
# and one case runs alone (ctest -R). A cross build lists the cases under Wine when ctest
# starts, not while building. Windows tests share the build folder's prefix (and its
# registry) and the display, so they run one at a time.
function(moxtrel_add_test target)
    set(mode POST_BUILD)
    set(properties)
    if(CMAKE_CROSSCOMPILING)
        set(mode PRE_TEST)
        set(properties FIXTURES_REQUIRED wineprefix RESOURCE_LOCK ${MOXTREL_WINE_LOCK})
    endif()
    gtest_discover_tests(${target}
        TEST_PREFIX "${target}:"
        NO_PRETTY_VALUES # a parameter's index or its own name, not its bytes
        EXTRA_ARGS --gtest_color=no ${ARGN}
        DISCOVERY_MODE ${mode}
        DISCOVERY_TIMEOUT 120 # the first Wine program of a busy machine starts slowly
        PROPERTIES ${properties})
endfunction()
