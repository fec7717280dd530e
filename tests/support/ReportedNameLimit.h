#pragma once
// A file system that reports a name limit of its own, for one scope: FAT's and exFAT's 1,530
// bytes, an encrypted home's 143, whatever disk the test's folders are on.
#include "model/FileHelpers.h"

class ScopedReportedNameLimit {
  public:
    // 0 leaves every file system's own answer.
    explicit ScopedReportedNameLimit(qsizetype bytes) { Set_Reported_Name_Limit_For_Tests(bytes); }
    ~ScopedReportedNameLimit() { Set_Reported_Name_Limit_For_Tests(0); }
    ScopedReportedNameLimit(const ScopedReportedNameLimit&) = delete;
    ScopedReportedNameLimit& operator=(const ScopedReportedNameLimit&) = delete;
};
