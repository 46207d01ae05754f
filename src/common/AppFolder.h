// Finds the application folder at start-up and checks that the settings file is there and writable.
#pragma once

#include <QString>
#include <functional>

namespace AppFolder {

// The places searched for the application folder; tests point them at temporary folders.
struct Roots {
    QString applicationDir;      // the folder that holds the program
    QString applicationsFolder;  // the system's Applications folder (on Linux <prefix>/share)
    QString executableName;      // its child of this name is the second candidate
    // Whether the settings file may be written; empty uses the file system's answer.
    std::function<bool(const QString&)> isWritable;
};

// The program's own folder, <install prefix>/share and the program's file name.
Roots PlatformRoots();

// formMain.TestRegFile: fills the modSettingsGeneralOperating folder items (searching only while
// ApplicationFolderItemMain is empty) and checks them. On any failure it has shown its message,
// set formMain::iMainExit to 1 and requested the quit.
void TestRegFile(const Roots& roots = PlatformRoots());

// formMain.FindApplicationFolder: asks the user until a folder holding "Application Data/Settings"
// is selected; empty when the user gives up.
QString FindApplicationFolder(const QString& startDir = {});

// Asks the event loop to end the program once it runs (harmless before it runs).
void RequestQuit();

} // namespace AppFolder
