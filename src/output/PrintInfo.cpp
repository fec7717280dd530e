#include "output/PrintInfo.h"

#include <QMarginsF>
#include <QPageSize>

namespace {
std::optional<QPageLayout>& shared() {
    static std::optional<QPageLayout> layout;
    return layout;
}
QString& sharedPrinter() {
    static QString name;
    return name;
}
} // namespace

QString printInfoPrinter() {
    return sharedPrinter();
}

void setPrintInfoPrinter(const QString& name) {
    sharedPrinter() = name;
}

std::optional<QPageLayout> printInfo() {
    return shared();
}

void setPrintInfo(const QPageLayout& layout) {
    shared() = layout;
}

QPageLayout sharedPrintInfo() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}
