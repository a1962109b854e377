# Without contraction the same seed plays the same game on every machine.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # When it optimises, g++ 12 sees overflows inside std::string's own concatenation.
    string(APPEND CMAKE_CXX_FLAGS_RELEASE " -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict")
endif()

# The back ends' headers lie on the system's include path. Outside the engine these stand-ins shadow them.
set(fence ${PROJECT_BINARY_DIR}/fence)
foreach(header SDL.h SDL2/SDL.h SDL2/SDL_image.h SDL2/SDL_ttf.h AL/al.h AL/alc.h sndfile.h box2d/box2d.h curl/curl.h)
    file(CONFIGURE OUTPUT ${fence}/${header} CONTENT "#error \"Only engine/ and platform/ may include ${header}\"\n")
endforeach()
add_library(purrlark_fence INTERFACE)
target_include_directories(purrlark_fence INTERFACE ${fence})

# The shared header hides a file that forgets an include; a build without it shows that file.
option(PURRLARK_PRECOMPILE "Parse the common headers once per target" ON)
function(purrlark_precompile target)
    if(PURRLARK_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    endif()
endfunction()

# A static library of every .cpp file under the given folders, but for a main.cpp.
function(purrlark_library target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    purrlark_precompile(${target})
endfunction()

function(purrlark_program target)
    add_executable(${target} ${ARGN})
    add_dependencies(${target} content)
endfunction()
