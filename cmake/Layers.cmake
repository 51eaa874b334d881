# zomi_layer(<target> <folder> [<layer below>...])
#
# Makes a static library of the sources in src/<folder>. A layer's include path holds a link to its
# own folder and those of the layers below, never src/ itself, so including upward does not compile.
function(zomi_layer target folder)
    set(source ${PROJECT_SOURCE_DIR}/src/${folder})
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)

    file(GLOB sources CONFIGURE_DEPENDS ${source}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()
