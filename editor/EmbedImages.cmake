# Writes OUTPUT, a C++ source holding every IMAGE_DIR/<id>_<name>.png as a
# byte array in the table kEmbeddedImages, ordered by id.
file(GLOB images ${IMAGE_DIR}/*.png)
set(entries "")
foreach(image IN LISTS images)
  get_filename_component(name ${image} NAME)
  if(NOT name MATCHES "^([0-9]+)_")
    message(FATAL_ERROR "${name}: image files are named <id>_<name>.png")
  endif()
  list(APPEND entries "${CMAKE_MATCH_1}|${image}")
endforeach()
list(SORT entries COMPARE NATURAL)

set(arrays "")
set(table "")
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" parts ${entry})
  list(GET parts 0 id)
  list(GET parts 1 image)
  file(READ ${image} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char image${id}[] = {\n    ${bytes}\n};\n\n")
  string(APPEND table "    {${id}, image${id}, sizeof(image${id})},\n")
endforeach()
list(LENGTH entries count)

file(WRITE ${OUTPUT}.tmp
"// Generated from editor/images by editor/EmbedImages.cmake; do not edit.\n\n"
"#include \"editor/EmbeddedImages.h\"\n\n"
"namespace {\n\n${arrays}} // namespace\n\n"
"const EmbeddedImage kEmbeddedImages[] = {\n${table}};\n"
"const unsigned kEmbeddedImageCount = ${count};\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
