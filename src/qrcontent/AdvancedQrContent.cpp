#include "qrcontent/AdvancedQrContent.h"

namespace {
class PresentAdvancedQrContent final : public AdvancedQrContent {
  public:
    QString payload(const QString&, const QHash<QString, QString>& form) override {
        return form.value(QStringLiteral("AQR_TEXT_STR")).trimmed();
    }
};

std::shared_ptr<AdvancedQrContent>& installed() {
    static std::shared_ptr<AdvancedQrContent> content = std::make_shared<PresentAdvancedQrContent>();
    return content;
}
} // namespace

AdvancedQrContent& advancedQrContent() {
    return *installed();
}

std::shared_ptr<AdvancedQrContent> setAdvancedQrContent(std::shared_ptr<AdvancedQrContent> content) {
    if (!content)
        content = std::make_shared<PresentAdvancedQrContent>();
    std::swap(installed(), content);
    return content;
}
