korvelin_bench(kerbo_5_bench ${CMAKE_CURRENT_LIST_DIR}/kerbo_5_bench.cpp LIBS kerbo_5_development)
