# How every target of the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

option(SUNQUILL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Where the baked pack lies.
set(SUNQUILL_PACK_DIR "${PROJECT_BINARY_DIR}/assets")

include_directories("${PROJECT_SOURCE_DIR}")
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Werror)

# An interface that everything but the baker links, so that the sanitizers watch the game and the
# pack still bakes at full speed.
add_library(sunquill_checks INTERFACE)
if(SUNQUILL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(sunquill_checks INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(sunquill_checks INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(sunquill_checks INTERFACE ${sanitizers})
    target_sources(sunquill_checks INTERFACE "${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

# Sets `variable` to every source file below the current folder.
function(sunquill_sources variable)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
