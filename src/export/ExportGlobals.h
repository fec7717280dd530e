#pragma once
// Process-wide state of the file exports. A batch's worker writes these while the GUI thread
// shows them, so the flag is atomic and each text sits behind its own lock.
#include <QMutex>
#include <QString>
#include <atomic>
#include <cstdint>

class SharedText {
  public:
    QString get() const {
        QMutexLocker lock(&mutex_);
        return value_;
    }
    void set(const QString& value) {
        QMutexLocker lock(&mutex_);
        value_ = value;
    }
    void clear() { set(QString()); }

  private:
    mutable QMutex mutex_;
    QString value_;
};

// The path last written, or the folder of a batch; shown and opened by the post-export box.
extern SharedText Export_File_Path;
// The message the post-export box shows.
extern SharedText Export_File_Message;
// 1 once any file of the running job was written.
extern std::atomic<uint8_t> Export_Any_File;
// Extension of the running export's files ("png", "jpg", ..., "PDF" during PDF export).
extern SharedText file_path_ext;
// Records handled so far by the running export; 0 when an export command starts.
extern std::atomic<int32_t> export_card_counter;
// 1: a barcode batch skips records whose barcode is invalid; 0: it writes the invalid-value
// picture for them. Set at once by the options window's skip box.
extern std::atomic<uint8_t> skip_invalid_barcode;
// 1 while the picture a barcode export is writing is the invalid-value picture.
extern std::atomic<uint8_t> invalid_barcode_image_flag;
