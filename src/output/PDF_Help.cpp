#include "output/PDF_Help.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

PDF_Help::PDF_Help(QWidget* parent) : window(new QDialog(parent)) {
    window->setObjectName(QStringLiteral("PDF_Help"));
    window->setWindowTitle(QStringLiteral("PDF Export"));
    window->setAccessibleName(QStringLiteral("PDF Export"));
    auto* column = new QVBoxLayout(window);
    auto* label = new QLabel(QStringLiteral(
        "Export as PDF writes the labels into PDF files in the folder \"Zelk PDF Label\" under the folder you "
        "choose: all labels in one file, a file per sheet, a file per label, or one file with a label on each "
        "page. Rows, columns, gaps and alignment lay the labels out on the paper of the page setup; with a file "
        "or page per label the pages can take the label's own size."));
    label->setObjectName(QStringLiteral("text"));
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    column->addWidget(label);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("ok_button"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setDefault(true);
    row->addWidget(ok);
    column->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, window, [this] { OKPressed(); });
}

PDF_Help::~PDF_Help() {
    delete window.data();
}

void PDF_Help::OKPressed() {
    window->done(1);
}
