# Header-only Debian libraries reach both builds through one folder of symlinks, so the web
# build never sees the host's /usr/include.
set(MARCHLINES_SHIM_INCLUDE ${CMAKE_BINARY_DIR}/shim-include)
file(MAKE_DIRECTORY ${MARCHLINES_SHIM_INCLUDE})
foreach(lib nlohmann glm stb fmt CLI)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing: run ./test or ./play once to install it")
  endif()
  if(NOT EXISTS ${MARCHLINES_SHIM_INCLUDE}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${MARCHLINES_SHIM_INCLUDE}/${lib} SYMBOLIC)
  endif()
endforeach()

# cpp-httplib is one header; only the desktop build uses it.
if(NOT EMSCRIPTEN AND EXISTS /usr/include/httplib.h AND NOT EXISTS ${MARCHLINES_SHIM_INCLUDE}/httplib.h)
  file(CREATE_LINK /usr/include/httplib.h ${MARCHLINES_SHIM_INCLUDE}/httplib.h SYMBOLIC)
endif()

add_library(marchlines_headers INTERFACE)
target_include_directories(marchlines_headers SYSTEM INTERFACE ${MARCHLINES_SHIM_INCLUDE})
target_compile_definitions(marchlines_headers INTERFACE
  FMT_HEADER_ONLY=1 GLM_FORCE_XYZW_ONLY=1 GLM_ENABLE_EXPERIMENTAL=1)

# Flags every target of ours shares.
add_library(marchlines_options INTERFACE)
target_compile_options(marchlines_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(marchlines_options INTERFACE -fcoroutines)
endif()
if(EMSCRIPTEN)
  target_compile_options(marchlines_options INTERFACE -fwasm-exceptions)
  target_link_options(marchlines_options INTERFACE -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
endif()
if(MARCHLINES_SANITIZE)
  target_compile_options(marchlines_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(marchlines_options INTERFACE -fsanitize=address,undefined)
endif()

if(MARCHLINES_TESTS)
  if(EMSCRIPTEN)
    # No prebuilt GoogleTest for wasm: build Debian's sources with the same compiler.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    target_compile_options(gtest PRIVATE -fwasm-exceptions)
    target_compile_options(gmock PRIVATE -fwasm-exceptions)
  else()
    find_package(GTest REQUIRED)
  endif()
endif()
