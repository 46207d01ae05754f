// Runs part of a test in a child process with no more rights than a user of a shared
// installation has: when the tests run as root, the child becomes "nobody" first, since root
// may write into any folder.
#pragma once

#include <QFile>
#include <QString>
#include <cerrno>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace unprivileged {

// The child's exit code when it could not be set up: prepare failed or the rights stayed.
inline constexpr int kCannotRun = 77;

// Forks; the child runs prepare with the parent's rights (when given), drops them, then exits
// with what body returns. Returns the child's process id at once (-1 when the fork failed),
// for Finish to wait on; several children so started run side by side.
inline pid_t Start(const std::function<int()>& body, const std::function<bool()>& prepare = {})
{
    uid_t uid = 65534;
    gid_t gid = 65534;
    if (const passwd* nobody = getpwnam("nobody")) {
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    const pid_t child = fork();
    if (child == 0) {
        if (prepare && !prepare())
            _exit(kCannotRun);
        if (geteuid() == 0
            && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0))
            _exit(kCannotRun);
        _exit(body());
    }
    return child;
}

// Waits for a child that Start began. Returns its exit code (128 + the signal when one ended it).
inline int Finish(pid_t child)
{
    if (child < 0)
        return kCannotRun;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return kCannotRun;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Start and Finish in one. The child's own test failures are not seen: body says how it went in
// its code.
inline int Run(const std::function<int()>& body, const std::function<bool()>& prepare = {})
{
    return Finish(Start(body, prepare));
}

// A folder that takes no new file from Run's child while this lives: as root, root's own
// (mode 755, which the child cannot write); otherwise the user's, made read-only. The folders
// above it are opened to everyone, so the child reaches it.
class LockedFolder {
public:
    LockedFolder(const QString& folder, const QString& opened) : folder_(QFile::encodeName(folder))
    {
        ok = ::chmod(QFile::encodeName(opened).constData(), 0755) == 0
            && ::chmod(folder_.constData(), geteuid() == 0 ? 0755 : 0555) == 0;
    }
    ~LockedFolder() { ::chmod(folder_.constData(), 0755); }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool ok = false;

private:
    QByteArray folder_;
};

// A file everyone may write, as a shared installation's settings file is.
inline bool MakeSharedFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush()
        && ::chmod(QFile::encodeName(path).constData(), 0666) == 0;
}

} // namespace unprivileged
