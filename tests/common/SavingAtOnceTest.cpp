// Copies of the program saving one file at the same moment while another reads it, as users of
// a shared installation closing their copies in one burst: every save leaves one whole text and
// every read takes one, whether the file is written where it stands or replaced.
#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/TextFiles.h"
#include "common/WholeFile.h"
#include "support/SafetyNet.h"
#include "support/Unprivileged.h"

namespace {

using textfiles::Text;

ino_t inodeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Children, each a user without rights, run in rounds: all wait for a round's start, do their
// part and answer with the faults they met, so that each round starts them together.
class Crew {
public:
    explicit Crew(const std::vector<std::function<int()>>& parts)
    {
        std::signal(SIGPIPE, SIG_IGN);  // a child gone is a failed round, not the end of the tests
        ok = ::pipe2(done_, O_CLOEXEC) == 0;
        for (size_t index = 0; ok && index < parts.size(); ++index) {
            int go[2];
            if (!(ok = ::pipe2(go, O_CLOEXEC) == 0))
                break;
            const pid_t pid = unprivileged::Start([part = parts[index], go = go[0], done = done_[1], index] {
                for (char c = 0; ::read(go, &c, 1) == 1 && c == 'g';) {
                    const int answer[2] = {int(index), part()};
                    if (::write(done, answer, sizeof answer) != sizeof answer)
                        return 1;
                }
                return 0;
            });
            ::close(go[0]);
            go_.push_back(go[1]);
            pids_.push_back(pid);
            ok = pid > 0;
        }
        ::close(done_[1]);  // the children hold it: when all are gone, the answers end
    }

    ~Crew()
    {
        for (int go : go_) {
            (void)::write(go, "q", 1);
            ::close(go);
        }
        for (pid_t pid : pids_)
            (void)unprivileged::Finish(pid);
        ::close(done_[0]);
    }

    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    // One round: the faults of each part, in the parts' order; empty when one did not answer.
    std::vector<int> Round()
    {
        for (int go : go_)
            if (::write(go, "g", 1) != 1)
                return {};
        std::vector<int> faults(go_.size(), 0);
        for (size_t i = 0; i < go_.size(); ++i) {
            pollfd answers{done_[0], POLLIN, 0};
            int answer[2];
            if (::poll(&answers, 1, safetynet::kMs) != 1 || ::read(done_[0], answer, sizeof answer) != sizeof answer)
                return {};
            faults[size_t(answer[0])] = answer[1];
        }
        return faults;
    }

    bool ok = false;

private:
    int done_[2] = {-1, -1};
    std::vector<int> go_;
    std::vector<pid_t> pids_;
};

} // namespace

TEST(SavingAtOnce, WritersAndAReaderStartedTogetherEachTakeOneWholeText)
{
    struct Case {
        const char* what;
        bool inPlace;  // the folder takes no new file: written where it stands; else replaced
    };
    const Case cases[] = {{"written in place", true}, {"replaced", false}};
    // Longer and shorter than the file they are saved over.
    const QByteArray old = Text(800, 'o');
    const QList<QByteArray> texts = {Text(1000, 'a'), Text(900, 'b'), Text(600, 'c'), Text(300, 'd')};
    const QList<QByteArray> readable = texts + QList<QByteArray>{old};
    constexpr int kRounds = 200, kSaves = 3, kReads = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("shared")), path = folder + QStringLiteral("/Settings");
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_TRUE(unprivileged::MakeSharedFile(path, old));
        std::optional<unprivileged::LockedFolder> locked;
        if (c.inPlace) {
            locked.emplace(folder, dir.path());
            ASSERT_TRUE(locked->ok);
        } else {
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        }
        const ino_t inode = inodeOf(path);

        std::vector<std::function<int()>> parts;
        for (const QByteArray& t : texts)
            parts.push_back([&path, t] {
                int failed = 0;
                for (int i = 0; i < kSaves; ++i)
                    failed += !wholefile::Write(path, t);
                return failed;
            });
        parts.push_back([&path, &readable] {
            int mixed = 0;
            for (int i = 0; i < kReads; ++i) {
                QByteArray data;
                mixed += !wholefile::ReadRegular(path, wholefile::kMaxDataFileBytes, data) || !readable.contains(data);
            }
            return mixed;
        });
        int failedSaves = 0, mixedReads = 0, mixedFiles = 0, rounds = 0;
        {
            Crew crew(parts);
            ASSERT_TRUE(crew.ok);
            for (; rounds < kRounds; ++rounds) {
                ASSERT_TRUE(textfiles::WritePlain(path, old));
                const std::vector<int> faults = crew.Round();
                ASSERT_EQ(faults.size(), parts.size()) << "a child did not answer in round " << rounds;
                for (size_t i = 0; i < texts.size(); ++i)
                    failedSaves += faults[i];
                mixedReads += faults.back();
                mixedFiles += !texts.contains(textfiles::ReadAll(path));
            }
        }
        EXPECT_EQ(mixedFiles, 0) << "of " << rounds << " rounds";
        EXPECT_EQ(mixedReads, 0) << "of " << rounds * kReads << " reads";
        EXPECT_EQ(failedSaves, 0) << "of " << rounds * kSaves * texts.size() << " saves";
        if (c.inPlace)
            EXPECT_EQ(inodeOf(path), inode);
    }
}
