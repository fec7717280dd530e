#include "output/PrintHost.h"
#include "output/SheetJob.h"

#include "model/Globals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

void Take_Host_State(SheetJob& job, const std::shared_ptr<PrintHost>& host) {
    job.mode = Barcode_Setting_Or_Designing_Mode.load();
    job.Use_Data_Sheet_Values = Use_Data_Sheet_Values.load();
    job.Use_Excel_Binding_Values = Use_Excel_Binding_Values.load();
    job.Start_Card_Option = Start_Card_Option;
    if (!host)
        return;
    job.Barcode_Image = host->currentLabelPicture();
    job.jobName = host->printJobName();
    job.Total_Label_Wd_PQ = job.mode == 0 ? host->Total_Label_Wd_PQ() : 0;
    if (job.bound())
        job.recordPicture = host->recordPictures();
    // The call may come from the job's worker: the main window is only touched on its own
    // thread, and not at all once it has gone.
    QPointer<QObject> context = host->hostWindow() ? static_cast<QObject*>(host->hostWindow())
                                                   : static_cast<QObject*>(QCoreApplication::instance());
    job.restoreOwner = [host, context] {
        if (!context)
            return;
        if (QThread::currentThread() == context->thread())
            host->restoreAfterJob();
        else
            QMetaObject::invokeMethod(context.data(), [host] { host->restoreAfterJob(); }, Qt::QueuedConnection);
    };
}
