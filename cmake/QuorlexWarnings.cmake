# Warnings are on for our own code and are errors when we are the top-level project.
add_compile_options(-Wall -Wextra -Wpedantic)
if(PROJECT_IS_TOP_LEVEL)
  add_compile_options(-Werror)
endif()
# GCC 12 at -O3 reports overlapping copies inside std::string's own inline code that cannot
# happen (its bug 105651); it stays a warning there, so that optimised builds still build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-error=restrict)
endif()
