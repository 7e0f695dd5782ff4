korvelin_bench(kerbo_2_bench ${CMAKE_CURRENT_LIST_DIR}/kerbo_2_bench.cpp LIBS kerbo_2_lib)
