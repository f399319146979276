# Configures and builds the suite as the README's install does, for the prefix PREFIX, in TREE.
#   cmake -DSOURCE=... -DTREE=... -DPREFIX=... -DCXX=... -P build_prefix_tree.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${TREE} -DCMAKE_CXX_COMPILER=${CXX}
          -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=${PREFIX}
          -DSUITE_TESTS=OFF -DSUITE_BENCHMARKS=OFF
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} -j4 COMMAND_ERROR_IS_FATAL ANY)
