#pragma once
// A help text on PDF export with one button answering 1.
#include <QDialog>
#include <QPointer>

class PDF_Help {
  public:
    explicit PDF_Help(QWidget* parent = nullptr);
    ~PDF_Help();
    QPointer<QDialog> window;

    void OKPressed();
};
