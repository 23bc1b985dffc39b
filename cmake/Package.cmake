# The packaged files lie at ../share/tendrel from the executable, in the build tree as after an install.
set(TENDREL_PACKAGE_DIR ${PROJECT_BINARY_DIR}/share/tendrel)

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/package package/*)
foreach(file IN LISTS files)
    configure_file(package/${file} ${TENDREL_PACKAGE_DIR}/${file} COPYONLY)
endforeach()

# Stands for the packaged files that the build makes.
add_custom_target(packaged-files ALL)

install(DIRECTORY ${TENDREL_PACKAGE_DIR} DESTINATION share)
