tagwright_test(canvas_rendering_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RenderingTest.cpp
  LIBS tagwright_canvas tagwright_panels)

# Barcodes at their true size on high-resolution devices, made by the render engine, measured
# on rasterised pages and read by zbarimg.
tagwright_test(canvas_printed_size_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintedSizeTest.cpp
  LIBS tagwright_canvas tagwright_panels tagwright_barcodegen Qt6::PrintSupport)
