# Each library sees only its own folder through an include root of its own:
# engine code writes #include "engine/...", game code #include "game/...".
# The engine's root holds no link to game/, so an engine file that includes
# game code does not compile.
function(sharpshot_include_root target folder)
  set(root "${CMAKE_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
