// Application-folder search and the three start-up checks of the settings file.
#include "common/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <exception>

#include "common/MainFlags.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneralOperating.h"

#ifndef ZIDEZOZ_DATADIR
// Locates the folder that holds "Application Data/Settings" and checks at start-up that the
// settings file is present and writable. TestRegFile drives the work: search tries the program's
// own folder, then a child of the applications folder, then asks the user, and record stores the
// three paths that checks reads. TestRegFile returns nothing, so a failure shows only in its
// effects: iMainExit becomes 1 and a quit is queued.
#define ZIDEZOZ_DATADIR "/usr/local/share"
#endif

namespace AppFolder {

namespace {

const QString kDataName = QStringLiteral("Application Data");
const QString kSettingsName = QStringLiteral("Settings");

QString child(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

bool exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

// Existence only: the search does not ask whether the items are a folder and a file.
bool holdsSettings(const QString& folder)
{
    // An empty folder would otherwise turn into a relative path, and the lookup would run against
    // the current working directory.
    if (folder.isEmpty())
        return false;
    const QString data = child(folder, kDataName);
    return exists(data) && exists(child(data, kSettingsName));
}

QString nativePath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// Two carriage returns between the parts leave a blank line between paragraphs.
QString paragraphs(const QStringList& parts) { return parts.join(QString(2, QChar(13))); }

void stop(const QString& text, const QString& title)
{
    modGeneral::cMessage = text;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 48, title);
    // Set only after MsgBox has returned; the catch block in TestRegFile reads a nonzero value as
    // "already reported".
    formMainFlags::iMainExit = 1;
    RequestQuit();
}

void record(const QString& folder)
{
    using namespace modSettingsGeneralOperating;
    // Made absolute first, so the two paths built from it no longer depend on the working
    // directory. For "/opt/x" they are "/opt/x/Application Data" and "/opt/x/Application
    // Data/Settings".
    ApplicationFolderItemMain = QFileInfo(folder).absoluteFilePath();
    ApplicationFolderItemData = child(ApplicationFolderItemMain, kDataName);
    ApplicationFolderItemSettings = child(ApplicationFolderItemData, kSettingsName);
}

// False when the user gave up and the quit has been requested.
bool search(const Roots& roots)
{
    using namespace modSettingsGeneralOperating;
    // Cleared up front so that a search the user abandons leaves all three empty, and a later
    // TestRegFile searches again.
    ApplicationFolderItemMain.clear();
    ApplicationFolderItemData.clear();
    ApplicationFolderItemSettings.clear();

    if (holdsSettings(roots.applicationDir)) {
        record(roots.applicationDir);
        return true;
    }
    // Both parts are needed: without the executable name the candidate would be the applications
    // folder itself, and without the folder it would be a relative path. "/usr/local/share" and
    // "prog" give "/usr/local/share/prog".
    if (!roots.applicationsFolder.isEmpty() && !roots.executableName.isEmpty()) {
        const QString candidate = child(roots.applicationsFolder, roots.executableName);
        if (holdsSettings(candidate)) {
            record(candidate);
            return true;
        }
    }
    const QString chosen = FindApplicationFolder(roots.applicationDir);
    if (chosen.isEmpty()) {
        formMainFlags::iMainExit = 1;
        RequestQuit();
        return false;
    }
    // No second test is needed, because FindApplicationFolder returns either an empty string or a
    // folder that passed holdsSettings.
    record(chosen);
    return true;
}

void checks(const Roots& roots)
{
    using namespace modSettingsGeneralOperating;
    const QString name = modProductVariables::cProductName;
    const QString reinstall =
        QStringLiteral("Please re-install the ") + name + QStringLiteral(" software, or Contact us for further assistance.");

    // Still worth testing after a search: when ApplicationFolderItemMain was already filled,
    // TestRegFile skips the search and these paths have not been looked at in this call. The tests
    // run from the outer folder inwards and end at the first failure, so the user sees one
    // message.
    if (!exists(ApplicationFolderItemData)) {
        stop(paragraphs({QStringLiteral("The Application Data Folder not found..."),
                         QStringLiteral("Path: ") + nativePath(ApplicationFolderItemData), reinstall,
                         modGlobalMethods::ContactBlock()}),
             QStringLiteral("Application Data Folder"));
        return;
    }
    if (!exists(ApplicationFolderItemSettings)) {
        stop(paragraphs({QStringLiteral("The Settings File in the Application Data Folder not found..."),
                         QStringLiteral("Path: ") + nativePath(ApplicationFolderItemSettings), reinstall,
                         modGlobalMethods::ContactBlock()}),
             QStringLiteral("Settings File"));
        return;
    }
    // A supplied isWritable replaces the file system's answer entirely, which lets a caller force
    // either outcome without changing permissions.
    const bool writable = roots.isWritable ? roots.isWritable(ApplicationFolderItemSettings)
                                           : QFileInfo(ApplicationFolderItemSettings).isWritable();
    if (!writable) {
        // The test is made on the file, but the user is told about the folder.
        stop(paragraphs({QStringLiteral("The current user does not have write privileges for the ") + name
                             + QStringLiteral(" Application Data Folder."),
                         QStringLiteral("Path: ") + nativePath(ApplicationFolderItemData),
                         QStringLiteral("Please exit this software and adjust the Sharing & Permissions property of the ")
                             + name + QStringLiteral(" Application Data Folder, or log on to this computer with full write privileges to run the ")
                             + name + QStringLiteral(" software."),
                         QStringLiteral("Contact Customer Support for further assistance:"),
                         modGlobalMethods::ContactBlock()}),
             QStringLiteral("Application Data Folder | Write Privileges"));
    }
}

} // namespace

Roots PlatformRoots()
{
    Roots r;
    // Without an application object both fields stay empty; search then passes over its first two
    // candidates and goes straight to asking the user.
    if (QCoreApplication::instance()) {
        r.applicationDir = QCoreApplication::applicationDirPath();
        r.executableName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    }
    r.applicationsFolder = QStringLiteral(ZIDEZOZ_DATADIR);
    return r;
}

void RequestQuit()
{
    // Queued: at start-up the event loop is not running yet, and a direct quit would be lost.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

QString FindApplicationFolder(const QString& startDir)
{
    const QString name = modProductVariables::cProductName;
    const QString text = paragraphs(
        {QStringLiteral("Unable to locate the ") + name
             + QStringLiteral(" Application Folder (and Application Data Folder and Settings File) associated with this progem."),
         QStringLiteral("Please find and select the ") + name + QStringLiteral(" Application Folder."),
         QStringLiteral("Note: The ") + name
             + QStringLiteral(" Application Folder should be located in the main Applications folder for this Macintosh.")});
    // Ends in two ways: a folder that holds the settings, or an empty result. Any button other
    // than 1 leaves candidate empty, as does a chooser that returns no folder. A folder without
    // the settings brings the same message up again, with no limit on attempts.
    for (;;) {
        modGeneral::cMessage = text;
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 17, QStringLiteral("Application Folder"));
        QString candidate;
        if (modGeneral::iMessageButton == 1)
            candidate = ui::responder().folder(QString(), startDir);
        if (candidate.isEmpty())
            return {};
        if (holdsSettings(candidate))
            return candidate;
    }
}

void TestRegFile(const Roots& roots)
{
    try {
        // The && keeps search from running when the main folder is already known. A false result
        // means iMainExit is set and the quit requested, so checks must not add a message about
        // the empty paths.
        if (modSettingsGeneralOperating::ApplicationFolderItemMain.isEmpty() && !search(roots))
            return;
        checks(roots);
    } catch (...) {
        // A nonzero flag means a failure was already handled, so an exception arriving after that
        // is dropped instead of being reported as a second error.
        if (formMainFlags::iMainExit != 0)
            return;
        modGeneral::cLocation = QStringLiteral("formMain: TestRegFile");
        modGlobalMethods::GeneralErrorHandler(modGlobalMethods::RuntimeErrorType(std::current_exception()));
        formMainFlags::iMainExit = 1;
        RequestQuit();
    }
}

} // namespace AppFolder
