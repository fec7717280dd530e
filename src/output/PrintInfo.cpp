#include "output/PrintInfo.h"

#include <QMarginsF>
#include <QPageSize>

namespace {
std::optional<QPageLayout>& shared() {
    static std::optional<QPageLayout> layout;
    return layout;
}
} // namespace

std::optional<QPageLayout> printInfo() {
    return shared();
}

void setPrintInfo(const QPageLayout& layout) {
    shared() = layout;
}

QPageLayout sharedPrintInfo() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}
