# Turns each text file of INPUTS into a std::string_view constant named after
# the file (vorkan::scripts::texts::<name>), written to OUTPUT. The bytes are
# written as numbers, so no compiler or editor can touch their line ends.
#   cmake -DOUTPUT=<file.cpp> -DINPUTS=<a.txt;b.txt> -P embed_texts.cmake
set(body "// Generated from launcher/scripts/texts by embed_texts.cmake; do not edit.\n")
string(APPEND body "#include \"launcher/scripts/routine_texts.h\"\n\nnamespace vorkan::scripts::texts {\nnamespace {\n")
set(views "")
foreach(input IN LISTS INPUTS)
    get_filename_component(name ${input} NAME_WE)
    file(READ ${input} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(APPEND body "const char ${name}_bytes[] = {${bytes} '\\0'};\n")
    string(APPEND views "const std::string_view ${name}(${name}_bytes, ${size});\n")
endforeach()
string(APPEND body "}  // namespace\n\n${views}\n}  // namespace vorkan::scripts::texts\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
