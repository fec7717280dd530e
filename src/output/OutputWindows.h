#pragma once
// The print, PDF export and mail windows, as the main window opens them. The progress panel is output/progress: its owners show it through the job runner.
// Tests install a recording double.
#include <QString>
#include <cstdint>
#include <memory>

class OutputWindows {
  public:
    virtual ~OutputWindows() = default;
    virtual void Open_Print_Wnd() = 0;
    virtual void Open_Pdf_Export_Wnd() = 0;
    virtual void Open_Mail_Wnd() = 0;
    // Reads the sender's mail settings into the mail globals.
    virtual void Get_Email_Details() = 0;
    // The PDF window's `pdf_export_opt`, which the main window clears after the window returns.
    virtual void set_pdf_export_opt(int32_t) {}
};

OutputWindows& outputWindows();
std::shared_ptr<OutputWindows> setOutputWindows(std::shared_ptr<OutputWindows> windows);
