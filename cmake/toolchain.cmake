set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Options are passed as designated initialisers that name only some fields.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC)
# The GCC builds hold the code to no warnings. Clang, which builds only the fuzz targets, warns of more, so there its
# warnings are shown and do not stop the build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-error)
endif()

# Paths are made relative so that every checkout shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

set(TROVI_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TROVI_SANITIZE)
  add_compile_options(-fsanitize=${TROVI_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TROVI_SANITIZE})
endif()
