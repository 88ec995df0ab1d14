# Copies the page around the built game into SITE_DIR and writes sw.js with the build's hash
# and file list. Run after every link: cmake -DWEB_DIR=... -DSITE_DIR=... -P StageSite.cmake
foreach(file index.html manifest.webmanifest config.json)
  configure_file(${WEB_DIR}/${file} ${SITE_DIR}/${file} COPYONLY)
endforeach()

# Gzipped copies beside the big files, for servers that send them as they are (web/serve.py;
# see web/README.md for static hosts).
foreach(file marchlines.js marchlines.wasm marchlines.data)
  file(ARCHIVE_CREATE OUTPUT ${SITE_DIR}/${file}.gz PATHS ${SITE_DIR}/${file} FORMAT raw
       COMPRESSION GZip COMPRESSION_LEVEL 9)
endforeach()

# Keep in step with FILES in sw.js.
set(hashed)
foreach(file index.html manifest.webmanifest config.json icon.svg icon-192.png icon-512.png
             apple-touch-icon.png marchlines.js marchlines.wasm marchlines.data)
  if(NOT EXISTS ${SITE_DIR}/${file})
    message(FATAL_ERROR "${SITE_DIR}/${file} is missing")
  endif()
  file(SHA256 ${SITE_DIR}/${file} digest)
  string(APPEND hashed "${file}:${digest}\n")
endforeach()
string(SHA256 build_hash "${hashed}")
string(SUBSTRING ${build_hash} 0 16 BUILD_HASH)
configure_file(${WEB_DIR}/sw.js ${SITE_DIR}/sw.js @ONLY)
file(WRITE ${SITE_DIR}/build-hash.txt "${BUILD_HASH}\n")
