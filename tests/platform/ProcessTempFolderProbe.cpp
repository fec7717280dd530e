// Prints the process's temporary folder, twice, and ends: the test looks at the folder after.
#include "platform/ProcessTempFolder.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray first = tw::processTempFolder().toLocal8Bit();
    const QByteArray second = tw::processTempFolder().toLocal8Bit();
    std::printf("%s\n%s\n", first.constData(), second.constData());
    return 0;
}
