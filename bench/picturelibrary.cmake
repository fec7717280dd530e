tagwright_benchmark(picture_library_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PictureLibraryBench.cpp
  LIBS tagwright_imagetools Qt6::Widgets)
