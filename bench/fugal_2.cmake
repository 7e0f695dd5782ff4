korvelin_bench(fugal_2_bench ${CMAKE_CURRENT_LIST_DIR}/fugal_2_bench.cpp LIBS fugal_2_geometry)
