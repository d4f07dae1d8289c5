# Build settings shared by the whole project and by the learner programs
# when they are built on their own (cmake -S learner).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

# Every program (window, batch tool, learner programs) lands in one folder, so
# the window finds the learner programs beside its own executable.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(ZEMRI_TESTS "Build the tests" ON)
option(ZEMRI_BENCH "Build the benchmarks" ON)
option(ZEMRI_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
set(ZEMRI_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")

if(ZEMRI_SANITIZE)
  add_compile_options(-fsanitize=${ZEMRI_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZEMRI_SANITIZE})
endif()

add_compile_options(-Wall -Wextra)

# A fuzz build instruments every library for coverage and memory errors, so
# the fuzzers see into the code they drive; each target links libFuzzer itself.
if(ZEMRI_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZEMRI_TESTS)
  enable_testing()
endif()
