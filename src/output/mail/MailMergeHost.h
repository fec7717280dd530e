#pragma once
// What the mail window asks of the main window: the record counts of the data binding, the
// label's picture, the record pictures, and the design back after a job. The main window
// implements it and installs it; without it the mail window counts one record and sends no label.
#include "datasources/RecordFit.h"
#include "platform/Picture.h"

#include <functional>
#include <memory>

class QWidget;

class MailMergeHost {
  public:
    virtual ~MailMergeHost() = default;
    // The window the mail window opens over.
    virtual QWidget* hostWindow() { return nullptr; }
    // Recomputes which data sources the mode uses (the binding flags) and the record count.
    virtual void Check_Series_Or_Excel_Use_or_not() {}
    virtual void Get_total_Card_count() {}
    // Records of the barcode setting mode without print quantities.
    virtual int Total_Barcode_Label_wd_Batch() { return 1; }
    // The label as it stands: the design's front side, the barcode setting mode's barcode or the
    // advanced QR code. GUI thread.
    virtual tw::Picture currentLabelPicture() { return {}; }
    // The pictures of the binding's records, taken on the GUI thread; the function answers
    // record i's picture (null when it has none) and may be called on a worker.
    virtual std::function<tw::Picture(int)> recordPictures() { return {}; }
    // The label design mode's records of [first, end) whose barcode cannot be drawn whole on the
    // label.
    // GUI thread.
    virtual std::vector<RecordNotWhole> recordsNotWhole(int /*first*/, int /*end*/) { return {}; }
    // The label design mode's record chosen in the record list, when a barcode of it cannot be
    // drawn whole on the label. GUI thread.
    virtual std::vector<RecordNotWhole> chosenRecordNotWhole() { return {}; }
    // After a job: the design rebuilt (label design mode), or the first list value selected
    // again (barcode setting mode). GUI thread.
    virtual void Create_Card_Design_Again() {}
    virtual void Select_First_Value_For_Barcode_Setting_Mode() {}
};

MailMergeHost& mailMergeHost();
std::shared_ptr<MailMergeHost> setMailMergeHost(std::shared_ptr<MailMergeHost> host);
