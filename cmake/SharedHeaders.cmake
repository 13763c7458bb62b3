# How the targets share header work when SHARPSHOT_SHARED_HEADERS is on.

# The standard headers nearly every file of ours includes.
set(SHARPSHOT_COMMON_STD_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <string> <string_view> <utility> <vector>)

# Precompiles `headers` (and the common standard ones) for the target's own files.
function(sharpshot_precompile target)
  if(SHARPSHOT_SHARED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${SHARPSHOT_COMMON_STD_HEADERS} ${ARGN})
  endif()
endfunction()

# Compiles a target's files in batches of a dozen or so, which share one reading of
# the headers they include (for a test suite, GoogleTest and the headers under test).
function(sharpshot_batch_sources target)
  if(SHARPSHOT_SHARED_HEADERS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
    # In a batch GCC takes a file's anonymous-namespace types for a header's and warns
    # of every member that holds one, and GCC 12 inlines std::string's concatenation
    # across more code and then warns of writes out of bounds that cannot happen. The
    # build with batches off keeps both warnings.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage -Wno-array-bounds
                                             -Wno-stringop-overflow>)
  endif()
endfunction()
