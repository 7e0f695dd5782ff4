korvelin_bench(kerbo_1_bench ${CMAKE_CURRENT_LIST_DIR}/kerbo_1_bench.cpp LIBS kerbo_1_lib)
