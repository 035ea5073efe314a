# The module map's check at build time, so that an include added to a file after configuring
# fails the build as well: cmake -DSRC_DIR=<src> -DSTAMP=<file> -P CheckModuleMap.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ModuleMap.cmake)
veldo_check_module_map(${SRC_DIR})
file(TOUCH ${STAMP})
