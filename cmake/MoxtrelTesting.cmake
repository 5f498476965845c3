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
    # The runner without a program only makes the prefix.
    add_test(NAME wineprefix COMMAND ${MOXTREL_WINE_RUN})
    set_tests_properties(wineprefix PROPERTIES FIXTURES_SETUP wineprefix)
else()
    find_package(GTest REQUIRED)
endif()

# moxtrel_add_test(<target> [args...]): registers a GoogleTest program as one CTest test.
# Windows tests share the build folder's prefix (and its registry), so they run one at a
# time.
function(moxtrel_add_test target)
    add_test(NAME ${target} COMMAND ${target} --gtest_color=no ${ARGN})
    if(CMAKE_CROSSCOMPILING)
        set_tests_properties(${target} PROPERTIES
            FIXTURES_REQUIRED wineprefix
            RESOURCE_LOCK wineprefix)
    endif()
endfunction()
