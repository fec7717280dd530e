#pragma once
// On while the barcode window's data-source list refills its three series lists, so that the
// selections this makes are not taken for the user's. GUI thread.
extern bool data_source_change;
