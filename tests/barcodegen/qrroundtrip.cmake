# Every QR content kind stored in a design file, opened and confirmed again in the content
# editor, through the barcode window and through the design page's command.
tagwright_test(barcodegen_qr_roundtrip_tests SHARDS 2
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QrContentRoundTripTest.cpp
  LIBS tagwright_barcodewindow tagwright_formats tagwright_designfile_test_support tagwright_qrcontent_samples)
