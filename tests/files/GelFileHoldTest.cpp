// A gel setup file the load page refused is let go before the refusal is shown: another copy
// saving that file meanwhile finds it free, rather than waiting for the user's answer.
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/FileLock.h"
#include "common/modGel.h"
#include "SavePageFixture.h"

namespace {

class GelFileHoldTest : public SavePageTest {};

// Whether another open of path could hold it alone at once, as a copy's save in place must.
bool freeToWrite(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = filelock::Lock(fd, filelock::Kind::Exclusive, std::chrono::milliseconds(0));
    ::close(fd);
    return free;
}

} // namespace

TEST_F(GelFileHoldTest, ARefusedSetupFileIsFreeWhileItsRefusalShows)
{
    modGel::cGelModeText1 = QStringLiteral("Lane");
    struct Case {
        const char* page;
        const char* refusal;
    };
    const Case cases[] = {
        {"LoadGelSegmentPositions", "not a valid Lane Position file"},
        {"LoadGelCalibration", "not a valid Intensity Calibration Data file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const QString file = path("refused.txt");
        write(file, "no setup file\n");
        bool free = false;
        runPage(c.page, "", [&] {
            script.openFile(file);
            script.answer(1, QString::fromLatin1(c.refusal), [&] { free = freeToWrite(file); });
        });
        EXPECT_TRUE(free);
        EXPECT_EQ(script.pending(), 0);
    }
}
