#include "qrcontent/AdvancedQrContent.h"

#include "platform/ReplaceableService.h"

namespace {
class PresentAdvancedQrContent final : public AdvancedQrContent {
  public:
    QString payload(const QString&, const QHash<QString, QString>& form) override {
        return form.value(QStringLiteral("AQR_TEXT_STR")).trimmed();
    }
};

tw::ReplaceableService<AdvancedQrContent, PresentAdvancedQrContent>& service() {
    static tw::ReplaceableService<AdvancedQrContent, PresentAdvancedQrContent> installed;
    return installed;
}
} // namespace

AdvancedQrContent& advancedQrContent() {
    return service().get();
}

std::shared_ptr<AdvancedQrContent> setAdvancedQrContent(std::shared_ptr<AdvancedQrContent> content) {
    return service().set(std::move(content));
}
