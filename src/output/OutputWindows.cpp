#include "output/OutputWindows.h"

namespace {
class PresentOutputWindows final : public OutputWindows {
  public:
    void Open_Print_Wnd() override {}
    void Open_Pdf_Export_Wnd() override {}
    void Open_Mail_Wnd() override {}
    void Show_Send_Modeless(const QString&) override {}
    void Hide_Send_Modeless() override {}
    void Get_Email_Details() override {}
};

std::shared_ptr<OutputWindows>& installed() {
    static std::shared_ptr<OutputWindows> windows = std::make_shared<PresentOutputWindows>();
    return windows;
}
} // namespace

OutputWindows& outputWindows() {
    return *installed();
}

std::shared_ptr<OutputWindows> setOutputWindows(std::shared_ptr<OutputWindows> windows) {
    if (!windows)
        windows = std::make_shared<PresentOutputWindows>();
    std::swap(installed(), windows);
    return windows;
}
