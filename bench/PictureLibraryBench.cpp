// The picture library opened on a folder of many pictures, as a user opens it: the window listed,
// shown and its first thumbnails drawn, then closed. 5,000, 10,000 and 20,000 small PNG files;
// opening must stay about linear in their number.
#include "BenchSupport.h"

#include "imagetools/ImageBrowser.h"
#include "imagetools/Image_Library.h"
#include "model/Globals.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void ensureApplication() { ensureWidgetApplication("picture_library_benchmark"); }

// Shows the window until its first thumbnails are drawn, then closes it.
class ShowingRunner : public tw::ModalRunner {
  public:
    int shownItems = 0;
    int run(QDialog& dialog) override {
        dialog.show();
        QApplication::processEvents();
        shownItems = Image_Library::defaultInstance().imageBrowser->count();
        dialog.hide();
        return 0;
    }
};

// A resource folder whose library folder holds `count` copies of one small picture.
QString libraryOf(int count) {
    static QTemporaryDir scratch;
    const QString root = QDir(scratch.path()).filePath(QString::number(count));
    const QString folder = QDir(root).filePath(QStringLiteral("LibraryImage"));
    if (QDir(folder).exists())
        return root;
    QDir().mkpath(folder);
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 200));
    const QString first = QDir(folder).filePath(QStringLiteral("p00000.png"));
    picture.save(first);
    for (int i = 1; i < count; ++i)
        QFile::copy(first, QDir(folder).filePath(QStringLiteral("p%1.png").arg(i, 5, 10, QLatin1Char('0'))));
    return root;
}

void BM_OpenLibrary(benchmark::State& state) {
    ensureApplication();
    const int count = int(state.range(0));
    const QString previous = Resource_Path;
    Resource_Path = libraryOf(count);
    auto runner = std::make_shared<ShowingRunner>();
    const std::shared_ptr<tw::ModalRunner> kept = tw::setModalRunner(runner);
    Image_Library& library = Image_Library::defaultInstance();
    library.control_or_BG = QStringLiteral("C");
    for (auto _ : state)
        library.Open_Library_Window();
    tw::setModalRunner(kept);
    Resource_Path = previous;
    if (runner->shownItems != count)
        state.SkipWithError("the library did not list every picture");
    state.counters["pictures"] = count;
    state.counters["peak_MB"] = peakResidentMiB();
}
BENCHMARK(BM_OpenLibrary)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
