# The programs find their content in the folder "content" beside them. JSON is linked from the source tree, so that
# an edit needs no build; pictures and sounds are made from their sources, each only when it has changed.
set(content_source ${PROJECT_SOURCE_DIR}/content)
set(content_output ${PROJECT_BINARY_DIR}/content)

file(MAKE_DIRECTORY ${content_output})
foreach(folder levels settings text)
    file(CREATE_LINK ${content_source}/${folder} ${content_output}/${folder} SYMBOLIC)
endforeach()

add_custom_target(content ALL)

# Runs tools/content/build_<kind>.py over content/<kind>.
function(purrlark_content kind)
    set(script ${PROJECT_SOURCE_DIR}/tools/content/build_${kind}.py)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${content_source}/${kind}/*)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${kind}.stamp
        COMMAND Python3::Interpreter ${script} ${content_source}/${kind} ${content_output}/${kind}
        COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/${kind}.stamp
        DEPENDS ${script} ${sources} ${ARGN}
        COMMENT "Building the ${kind}")
    add_custom_target(content_${kind} DEPENDS ${PROJECT_BINARY_DIR}/${kind}.stamp)
    add_dependencies(content content_${kind})
endfunction()

# The maps are drawn around the level buttons' places.
file(GLOB map_layouts CONFIGURE_DEPENDS ${content_source}/settings/maps/*.json)
purrlark_content(art ${map_layouts})

find_file(PURRLARK_FONT Comfortaa-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/comfortaa comfortaa TTF)
configure_file(${PURRLARK_FONT} ${content_output}/fonts/Comfortaa-Bold.ttf COPYONLY)
purrlark_content(audio)
