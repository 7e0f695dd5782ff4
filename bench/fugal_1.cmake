korvelin_bench(fugal_1_bench ${CMAKE_CURRENT_LIST_DIR}/fugal_1_bench.cpp LIBS fugal_1_lib)
