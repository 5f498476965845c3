# moxtrel_strip_shipped(<target>): in the release configuration, the binary a player gets
# carries no debug sections (Wine keeps them resident: megabytes of the static runtime's);
# they go to <binary>.debug beside it in the build folder, for crash reports, and the
# stripped binary names that file (.gnu_debuglink) so that a debugger finds it.
function(moxtrel_strip_shipped target)
    if(NOT MINGW)
        return()
    endif()
    set(binary "$<TARGET_FILE:${target}>")
    set(release "$<CONFIG:Release>")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "$<${release}:${CMAKE_OBJCOPY};--only-keep-debug;${binary};${binary}.debug>"
        COMMAND "$<${release}:${CMAKE_STRIP};--strip-all;${binary}>"
        COMMAND "$<${release}:${CMAKE_OBJCOPY};--add-gnu-debuglink=${binary}.debug;${binary}>"
        COMMAND_EXPAND_LISTS
        VERBATIM)
endfunction()
