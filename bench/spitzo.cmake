korvelin_bench(spitzo_bench ${CMAKE_CURRENT_LIST_DIR}/spitzo_bench.cpp LIBS spitzo_transition)
