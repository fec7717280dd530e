#include "output/OutputWindows.h"

#include "output/PDF_Export.h"
#include "output/Print_Wnd.h"

#include "output/mail/MailGlobals.h"
#include "output/mail/Send_Mail.h"
#include "platform/ReplaceableService.h"

namespace {
class PresentOutputWindows final : public OutputWindows {
  public:
    void Open_Print_Wnd() override { Open_Print_Window(); }
    void Open_Pdf_Export_Wnd() override { Open_Pdf_Export_Window(); }
    void set_pdf_export_opt(int32_t option) override {
        if (PDF_Export* window = PDF_Export::defaultInstance())
            window->pdf_export_opt = option;
    }
    void Open_Mail_Wnd() override { Open_Mail_Window(); }
    void Get_Email_Details() override { ::Get_Email_Details(); }
};

tw::ReplaceableService<OutputWindows, PresentOutputWindows>& service() {
    static tw::ReplaceableService<OutputWindows, PresentOutputWindows> installed;
    return installed;
}
} // namespace

OutputWindows& outputWindows() {
    return service().get();
}

std::shared_ptr<OutputWindows> setOutputWindows(std::shared_ptr<OutputWindows> windows) {
    return service().set(std::move(windows));
}
