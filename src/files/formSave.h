// formSave: the save window: data views, files, clipboard and printing.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "common/CheckedConversions.h"

class QPushButton;
class QTableWidget;

class formSave : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formSave* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    // Empties the (x,y) data set: counts, both arrays, the polar flag and the unsaved flag.
    static void ClearXYData();
    // Empties the gel results: the count, the background and calibration values,
    // the sequence and the per-box arrays.
    static void ClearGelData();

    // The grid of the (x,y) or gel view: the header first, then one row a point or box.
    static QList<QStringList> XYRows();
    static QList<QStringList> GelRows();
    // Rows as the clipboard takes them: cells split by tabs, one line a row.
    static QString ClipboardText(const QList<QStringList>& rows);

    QTableWidget* GridSave() const { return m_grid; }
    QPushButton* ButtonSaveCopy() const { return m_copy; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    explicit formSave(QWidget* parent = nullptr);
    // Runs the page named by modMenuVariables::cSavePage.
    void RunPage();
    void ShowRows(const QList<QStringList>& rows, bool withCopy);
    void closeSoon();

    QTableWidget* m_grid = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
    QList<QStringList> m_rows;
    static inline QPointer<formSave> s_instance;
};
