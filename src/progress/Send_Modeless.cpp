#include "progress/Send_Modeless.h"

#include "model/Alerts.h"
#include "model/Globals.h"
#include "progress/StopQuestion.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

QPointer<Send_Modeless>& registered() {
    static QPointer<Send_Modeless> instance;
    return instance;
}

QLabel* countText(QWidget* parent, const char* name, const QString& accessible) {
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessible);
    label->setAccessibleDescription(label->text());
    // Room for "999999 / 999999 Barcode" without cutting it.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("999999 / 999999 Barcode")));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// A count label's text as a screen reader says it: "3 / 20 " is "3 of 20".
QString spokenCount(const QString& text) {
    return text.trimmed().replace(QStringLiteral(" / "), QStringLiteral(" of "));
}

// A label's caption is its name; what it shows is its description, so that assistive tools
// read the value as they read the bar's.
void showValue(QLabel* label, const QString& text, const QString& spoken) {
    label->setText(text);
    label->setAccessibleDescription(spoken);
}

} // namespace

Send_Modeless::Send_Modeless(QWidget* owner) : QDialog(owner, Qt::Sheet) {
    setObjectName(QStringLiteral("Send_Models_Window"));
    setWindowTitle(QStringLiteral("Progress"));
    setAccessibleName(QStringLiteral("Progress"));
    setWindowModality(Qt::WindowModal);

    _tot_msg_cnt = countText(this, "_tot_msg_cnt", QStringLiteral("Total"));
    _curr_msg_cnt = countText(this, "_curr_msg_cnt", QStringLiteral("Done"));
    _Curr_Progress = new QProgressBar(this);
    _Curr_Progress->setObjectName(QStringLiteral("_Curr_Progress"));
    _Curr_Progress->setAccessibleName(QStringLiteral("Progress"));
    _Curr_Progress->setRange(0, 1);
    _Curr_Progress->setValue(0);
    _Curr_Progress->setTextVisible(false);
    _Curr_Progress->setMinimumWidth(320);
    _stop_btn = new QPushButton(QStringLiteral("Stop"), this);
    _stop_btn->setObjectName(QStringLiteral("_stop_btn"));
    _stop_btn->setAccessibleName(QStringLiteral("Stop"));
    _stop_btn->setAutoDefault(false);
    pause_label = new QLabel(this);
    pause_label->setObjectName(QStringLiteral("pause_label"));
    pause_label->setAccessibleName(QStringLiteral("Pause"));

    auto* counts = new QFormLayout;
    counts->addRow(QStringLiteral("Total:"), _tot_msg_cnt);
    counts->addRow(QStringLiteral("Done:"), _curr_msg_cnt);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pause_label, 1);
    buttons->addWidget(_stop_btn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addLayout(counts);
    layout->addWidget(_Curr_Progress);
    layout->addLayout(buttons);

    connect(_stop_btn, &QPushButton::clicked, this, &Send_Modeless::Stop_Sending_Pressed);
    registered() = this;
}

Send_Modeless::~Send_Modeless() = default;

Send_Modeless* Send_Modeless::defaultInstance() {
    return registered();
}

void Send_Modeless::Stop_Sending_Pressed() {
    // The job holds before its next step until the answer: a job running on past the question
    // would have done more than the user meant by the time Yes comes. One answer is pending at
    // most: Stop pressed behind the open question (an assistive tool's press) asks nothing more.
    if (Stop_Question_Open())
        return;
    const Stop_Question_Hold hold;
    if (Show_YES_NO_MessageBox(QStringLiteral("Are you sure you want to stop?")))
        Stop_Processing_Now = 1;
}

void Send_Modeless::reject() {
    // Escape and the window's close button would hide the panel while the job runs on, leaving
    // nothing to stop it with: both are Stop, under Stop's own question, and the job's end
    // hides the panel. With Stop already taken they do nothing.
    if (_stop_btn->isEnabled() && _stop_btn->isVisible())
        Stop_Sending_Pressed();
}

void Send_Modeless::showCounts(double done, int total, const QString& progressText) {
    // A maximum of 0 would turn the bar into a busy indicator: an empty job shows an empty bar.
    const int maximum = std::max(total, 0);
    _Curr_Progress->setRange(0, std::max(maximum, 1));
    _Curr_Progress->setValue(std::clamp(int(std::floor(done)), 0, maximum));
    showValue(_tot_msg_cnt, QString::number(maximum), QString::number(maximum));
    showValue(_curr_msg_cnt, progressText, spokenCount(progressText));
    emit countsShown();
}

void Send_Modeless::showPause(const QString& text) {
    showValue(pause_label, text, text);
}
