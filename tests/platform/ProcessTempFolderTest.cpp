/*
 * Checks the folder from tw::processTempFolder() inside this process, and across processes by
 * running a probe program that prints its own folder twice.
 */
#include "platform/ProcessTempFolder.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QStringList probe() {
    QProcess process;
    process.start(QStringLiteral(PROBE_PATH), {});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(ProcessTempFolder, IsPrivateAndTheSameWithinTheProcess) {
    const QString folder = tw::processTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(tw::processTempFolder(), folder);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask takes in the setuid, setgid and sticky bits too, so the mode must be exactly 0700.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST(ProcessTempFolder, EachProcessHasItsOwnAndItGoesWithTheProcess) {
    const QStringList one = probe();
    const QStringList two = probe();
    ASSERT_EQ(one.size(), 2);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(one[0], one[1]);
    EXPECT_NE(one[0], two[0]);
    EXPECT_NE(one[0], tw::processTempFolder());
    // probe() waits for its process to end, so the folder must be gone by now.
    EXPECT_FALSE(QFileInfo::exists(one[0]));
    EXPECT_FALSE(QFileInfo::exists(two[0]));
}

} // namespace
