// Every test binary runs headless, with HOME and the XDG folders in a scratch folder,
// so that no test reads or writes the real user's files.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// mkdtemp replaces the six X characters inside `templ` itself, so the array returned is the path
// of the folder just created. On failure the binary aborts before any test can run against the
// real home folder.
QByteArray makeScratchFolder() {
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    QByteArray templ = base + "/tagwright-test-XXXXXX";
    if (!mkdtemp(templ.data()))
        std::abort();
    return templ;
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray scratch = makeScratchFolder();
    const char* const folders[][2] = {{"HOME", "/home"},
                                      {"XDG_DATA_HOME", "/data"},
                                      {"XDG_CONFIG_HOME", "/config"},
                                      {"XDG_CACHE_HOME", "/cache"},
                                      {"XDG_RUNTIME_DIR", "/runtime"}};
    // These variables are set before the QApplication exists, since Qt and the code under test may
    // look them up from then on. Each folder is made first, so a variable does not name a missing
    // one.
    for (const auto& f : folders) {
        const QByteArray path = scratch + f[1];
        QDir().mkpath(QString::fromLocal8Bit(path));
        setenv(f[0], path.constData(), 1);
    }
    // The runtime folder has to belong to its owner alone (mode 0700), or Qt complains about its
    // permissions.
    QFile::setPermissions(QString::fromLocal8Bit(scratch + "/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The platform plugin is chosen in the QApplication constructor, so this has to come first; a
    // -platform argument still overrides it.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagwright"));
    QApplication::setOrganizationName(QString());

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(QString::fromLocal8Bit(scratch)).removeRecursively();
    return result;
}
