# Build-time assets of the browser game: the text font cut to the characters the game can
# show, and the PNG icons drawn by a small tool. Included by app/web/CMakeLists.txt.

# marchlines_web_font(SOURCE OUTPUT TEXT_DIR): OUTPUT is SOURCE cut to the ranges the engine's
# font atlas bakes plus every character of the files under TEXT_DIR (maps, localisation
# tables). Hinting goes: the atlas rasterises without it. Without fontTools the whole font is
# copied, with a warning, so the game still shows its text.
set(MARCHLINES_FONT_UNICODES
  "U+0020-007E,U+00A0-017F,U+0370-03FF,U+0400-04FF,U+2010-2027,U+20AC,U+FFFD"
  CACHE INTERNAL "Code points every font cut keeps (the engine's atlas ranges)")

# Debian's python3-fonttools goes with Debian's python3, which may not be first on PATH.
function(marchlines_find_fonttools out)
  find_program(path_python python3 NO_CACHE)
  foreach(py /usr/bin/python3 ${path_python})
    if(EXISTS ${py})
      execute_process(COMMAND ${py} -c "import fontTools.subset"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
      if(status EQUAL 0)
        set(${out} ${py} PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(marchlines_web_font source output text_dir)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${text_dir}/*.json ${text_dir}/*.txt ${text_dir}/*.csv)
  marchlines_find_fonttools(python)
  set(MARCHLINES_WEB_FONT_PYTHON ${python} PARENT_SCOPE)
  if(NOT python)
    message(WARNING "fontTools is missing (Debian: python3-fonttools): the web game ships the "
                    "whole font, about 0.7 MB more")
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
      DEPENDS ${source}
      COMMENT "Copying the whole font for the web package")
    return()
  endif()
  set(chars ${output}.chars.txt)
  set(script ${PROJECT_SOURCE_DIR}/web/font_chars.py)
  add_custom_command(OUTPUT ${output}
    COMMAND ${python} ${script} collect ${text_dir} ${chars}
    COMMAND ${python} -m fontTools.subset ${source} --output-file=${output}
            --unicodes=${MARCHLINES_FONT_UNICODES} --text-file=${chars}
            --no-hinting --desubroutinize --layout-features=kern --name-IDs=0,1,2,3,4,5,6
            --name-languages=0x409 --drop-tables+=FFTM
    DEPENDS ${source} ${texts} ${script}
    COMMENT "Cutting the web font to the characters the game shows"
    VERBATIM)
endfunction()

# marchlines_web_icons(TOOL_TARGET OUT_DIR OUTPUTS_VAR): the icon files, drawn by the web build's
# icon tool (a wasm program) under Node.
function(marchlines_web_icons tool out_dir outputs_var)
  set(outputs ${out_dir}/icon.svg ${out_dir}/icon-192.png ${out_dir}/icon-512.png
              ${out_dir}/apple-touch-icon.png)
  set(runner ${CMAKE_CROSSCOMPILING_EMULATOR})
  if(NOT runner)
    find_program(runner node REQUIRED)
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${runner} $<TARGET_FILE:${tool}> ${out_dir}
    DEPENDS ${tool}
    COMMENT "Drawing the web icons"
    VERBATIM)
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()
