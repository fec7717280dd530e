tagwright_benchmark(picture_bounds_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PictureBoundsBench.cpp
  LIBS tagwright_symbology)
