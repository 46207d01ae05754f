// Reading and writing the settings file "Application Data/Settings".
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace Settings {

// Lines that no part of the program interprets, held from the reading for the writing.
struct Held {
    QList<QByteArray> reserved;  // lines 1-12, line 19 and the three of the warning block, in file order
    QByteArray countText;        // line 20 as read
    QList<QByteArray> block;     // the reserved block that follows it, as far as the file held it
    bool blockCut = false;       // the file ended inside the block
};
inline Held held;

// True once the file has been read in full; SaveRegData writes nothing before that, so an
// early quit never replaces the user's settings with zeros.
inline bool bLoaded = false;

// formMain.LoadRegData without the folder check and the window placement. Returns at once when
// formMain::iMainExit is set. Reads path into the modSettings* globals, holds the reserved lines
// and corrects the stored bounds (modSettingsGeneral::iWindowLeft..iWindowHeight). Then it runs
// placeMainWindow, which places and shows the main window by iWindowState and those bounds.
// A failure of either shows the general error as "formMain: LoadRegData", sets iMainExit and
// requests the quit. Returns true when both ran to their end.
//
// The main window calls it as:
//   if (iMainExit) return;  AppFolder::TestRegFile();
//   Settings::LoadRegData(modSettingsGeneralOperating::ApplicationFolderItemSettings, [this] {
//       hide(); bSkipSub = true; apply state or bounds; show(); App::DoEvents(-1);
//       bSkipSub = false; CheckWindowSize(); });
bool LoadRegData(const QString& path, const std::function<void()>& placeMainWindow = {});

// formMain.SaveRegData: writes path anew (atomically) from the globals and the held lines.
// Does nothing unless bLoaded. A failed write shows "Unable to Save Program Settings!" (unless
// formMain::iMainExit is set) and leaves the previous file whole. Returns true when written.
bool SaveRegData(const QString& path);

// The two halves, for callers that handle failures themselves. ReadSettingsFile throws
// zerr::IOException when the file cannot be opened or read, or is no regular file of at most
// wholefile::kMaxDataFileBytes.
void ReadSettingsFile(const QString& path);
QByteArray SettingsFileText();

// Four zero bounds become 125, 125, 800, 600; the window is kept on screen and at least 800 x 600.
void CorrectWindowBounds();

// Back to the process-start state (for tests).
void Reset();

} // namespace Settings
