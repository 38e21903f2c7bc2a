# Strict warnings for the project's own targets. They are errors only when asked for, with
# CMake's own CMAKE_COMPILE_WARNING_AS_ERROR (the test command sets it), so a user's or a
# packager's build with another compiler or other flags is never stopped by a new warning.
#
# -ffp-contract=off is not a warning flag: it keeps IEEE arithmetic exactly as written, with no
# contraction into fused multiply-adds that would change the last bits of the results. It is set
# for every build, apart from the warnings, so that dropping the warning flags keeps it.
function(carrier_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
  if(CMAKE_POSITION_INDEPENDENT_CODE)
    # Position-independent code for the Python module, still inlined as the programs' code is.
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  endif()
endfunction()
