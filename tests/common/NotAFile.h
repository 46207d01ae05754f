// Things in a data file's place that are no regular file, for the readers that must refuse
// them at once, and a budget of time and memory for the reading that meets them.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <condition_variable>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "../../bench/ResidentMemory.h"
#include "common/WholeFile.h"
#include "support/SafetyNet.h"

namespace notafile {

enum class Kind { LinkToZero, Fifo, Directory, OverLimit, LinkToFile };

struct Case {
    Kind kind;
    const char* name;
    bool refused;  // false: a link to a regular file, read like the file itself
};

inline const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {{Kind::LinkToZero, "a link to /dev/zero", true},
                                            {Kind::Fifo, "a FIFO", true},
                                            {Kind::Directory, "a directory", true},
                                            {Kind::OverLimit, "a file over the size limit", true},
                                            {Kind::LinkToFile, "a link to a regular file", false}};
    return cases;
}

// Puts a thing of kind at path (nothing may be there). good is the text of the file over the
// limit (followed by zeros) and of the file the link points to, path + ".target".
inline bool Make(Kind kind, const QString& path, const QByteArray& good)
{
    const QByteArray native = QFile::encodeName(path);
    auto writeFile = [&](const QString& where, qint64 size) {
        QFile f(where);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(good) == good.size()
            && (size < 0 || f.resize(size));
    };
    switch (kind) {
    case Kind::LinkToZero: {
        // The link leads to a node of the zero device of our own where the system lets us
        // make one: a program that wrongly replaces the end of the link (as a root user may)
        // then costs nothing outside the test's folder.
        const QByteArray own = native + ".zero";
        const char* device = ::mknod(own.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0 ? own.constData() : "/dev/zero";
        return ::symlink(device, native.constData()) == 0;
    }
    case Kind::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0;
    case Kind::Directory:
        return QDir().mkdir(path);
    case Kind::OverLimit:
        // Sparse: the zeros past the text take no room on the disk.
        return writeFile(path, wholefile::kMaxDataFileBytes + 1);
    case Kind::LinkToFile:
        return writeFile(path + QStringLiteral(".target"), -1)
            && ::symlink(QFile::encodeName(path + QStringLiteral(".target")).constData(), native.constData()) == 0;
    }
    return false;
}

// What is at path as lstat sees it, the link's text, and a regular file's first bytes.
struct Shape {
    mode_t mode = 0;
    ino_t inode = 0;
    QByteArray link;
    QByteArray head;
    bool operator==(const Shape&) const = default;
};

inline void PrintTo(const Shape& s, std::ostream* os)
{
    *os << "mode " << std::oct << s.mode << std::dec << ", inode " << s.inode << ", link \"" << s.link.toStdString()
        << "\", " << s.head.size() << " bytes";
}

inline Shape ShapeOf(const QString& path)
{
    Shape s;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return s;
    s.mode = st.st_mode;
    s.inode = st.st_ino;
    if (S_ISLNK(st.st_mode)) {
        char buf[4096];
        const ssize_t n = ::readlink(native.constData(), buf, sizeof buf);
        s.link = QByteArray(buf, n > 0 ? n : 0);
    } else if (S_ISREG(st.st_mode)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            s.head = f.read(64 * 1024);
    }
    return s;
}

// Held while a reading meets one of the cases. The data segment may grow by at most 512 MiB,
// so a reader that would run on to the end of /dev/zero fails inside the budget rather than
// filling the machine; and a reading still hung after the safety net's time fails the test,
// and a FIFO at fifoPath gets a writer's open and close, which ends the blocked open.
class BoundedRun {
public:
    explicit BoundedRun(std::string what, QString fifoPath = {})
        : what_(std::move(what)), fifo_(QFile::encodeName(fifoPath))
    {
        getrlimit(RLIMIT_DATA, &saved_);
        rlimit lowered = saved_;
        const long dataKB = residentmemory::StatusKB("VmData:");
        if (dataKB > 0) {
            lowered.rlim_cur = rlim_t(dataKB) * 1024 + (rlim_t(512) << 20);
            if (saved_.rlim_cur == RLIM_INFINITY || lowered.rlim_cur < saved_.rlim_cur)
                setrlimit(RLIMIT_DATA, &lowered);
        }
        residentmemory::ResetPeak();
        peakBeforeKB_ = residentmemory::StatusKB("VmHWM:");
        watch_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (ended_.wait_for(lock, std::chrono::milliseconds(safetynet::kMs), [this] { return done_; }))
                return;
            ADD_FAILURE() << "safety net: " << what_ << " still running after " << safetynet::kMs / 1000 << " s";
            if (!fifo_.isEmpty())
                if (const int fd = ::open(fifo_.constData(), O_RDWR | O_NONBLOCK); fd >= 0)
                    ::close(fd);
        });
    }
    ~BoundedRun()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        watch_.join();
        setrlimit(RLIMIT_DATA, &saved_);
    }
    BoundedRun(const BoundedRun&) = delete;
    BoundedRun& operator=(const BoundedRun&) = delete;

    // How far resident memory rose above where it stood at the start, in KiB.
    long PeakGrowthKB() const { return residentmemory::StatusKB("VmHWM:") - peakBeforeKB_; }

private:
    std::string what_;
    QByteArray fifo_;
    rlimit saved_{};
    long peakBeforeKB_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watch_;
};

// The most a refusal (or the reading of a small file) may add to resident memory.
inline constexpr long kMaxGrowthKB = 32 * 1024;

} // namespace notafile
