#pragma once
// One mail merge as it was asked for, fixed on the GUI thread before the worker starts: nothing
// the user changes afterwards reaches a job under way.
#include "datasources/RecordFit.h"
#include "output/mail/MailSender.h"
#include "platform/Picture.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <set>

enum class MailRange { AllToEvery, OnePerRecipient, Range };

struct MailJob {
    // The design worker (label design mode) or the barcode worker (the other two modes); they
    // differ in their log lines and their failure text.
    bool designWorker = true;
    QStringList recipients;
    QString subject;
    QString body;
    // Sender, password, server, port and SSL choice; recipient, subject, body and attachments
    // are filled per message.
    MailMessage account;
    // With the label: its attachment's name without the extension. Without it: the user's file
    // (empty for none).
    QString attachmentName;
    QString attachment;
    bool withLabel = true;
    bool batch = false;
    MailRange range = MailRange::AllToEvery;
    int Print_Start = 0; // 0-based
    int Print_End = 0;   // the range's To, inclusive 1-based
    int recordCount = 0; // records of the binding
    // Pause after this many steps, for this many milliseconds (0: none).
    int mailsBetweenPauses = 1;
    qint64 pauseMilliseconds = 0;
    // The label (without a batch), made before the start.
    tw::Picture label;
    // The picture of record i (with a batch); null when the record has none. Called on the
    // worker; it hands the work to the GUI thread itself where it must.
    std::function<tw::Picture(int)> recordPicture;
    // Records left out as the user agreed: their barcode cannot be drawn whole on the label.
    RecordsLeftOut leftOut;
    // Run on the GUI thread after the loop: the design or the first list value back.
    std::function<void()> restoreAfterJob;
};
