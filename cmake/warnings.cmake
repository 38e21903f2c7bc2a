# Strict warnings for the project's own targets, and IEEE arithmetic exactly as written:
# no contraction into fused multiply-adds, which would change the last bits of the results.
function(carrier_target_options target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror
    -ffp-contract=off)
endfunction()
