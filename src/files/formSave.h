// formSave: the save window: point data files, axis-setup files, the (x,y) list
// for viewing, copying and pasting, and the gel pages.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "common/CheckedConversions.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

// The rows of DataGridViewXY: number, X and Y as text. The number of a row is its
// place in the list (what myCStr writes for a whole number), made when shown.
class XYListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Row {
        QString x, y;
        bool numbered = true;  // a pasted line without a tab shows no number
    };
    using QAbstractTableModel::QAbstractTableModel;

    void setHeadings(const QStringList& headings);
    void setRows(std::vector<Row>&& rows);
    const std::vector<Row>& rows() const { return m_rows; }
    // The text of a cell: column 0 the number, 1 X, 2 Y.
    QString cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Row> m_rows;
    QStringList m_headings{QStringLiteral(" "), QStringLiteral("X:"), QStringLiteral("Y:")};
};

class formSave : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use; closing destroys it.
    static formSave* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;
    QString FileNameTemp;  // the JCAMP-DX target, kept until the panel's OK
    // Fewest points a caller of the load page can use (the graph editor needs 2);
    // the load page sets it back to 0.
    static inline int iLoadMinCount = 0;

    void Event_Open();
    void CloseFormSave();

    // ---- point data files
    void ShowSaveXY();
    void ButtonJCAMPOK_Action();
    void ButtonJCAMPCancel_Action();
    void ShowLoadXY();
    void ConvertPolar();
    // ---- axis-setup files
    void ShowSaveXYAxis();
    void ShowLoadXYAxis();
    // ---- the (x,y) list
    void ShowViewXY();
    void ClearSelectionXY();
    void ButtonViewXYCopy_Action();
    void ButtonViewXYCancel_Action();
    void ButtonViewCopy_ClickMethod();
    bool DataGridViewXY_CellClick();
    void DatGridView_SelectionChangedMethod();
    // key: "\x1b" Esc, "\r" Return, or a letter; ctrl for the shortcut modifier.
    bool DataGridViewXY_KeyDown(const QString& key, bool ctrl);
    void ShowPasteXY();
    void PasteXYData();

    // Empties the (x,y) data set: counts, both arrays, the polar flag and the unsaved flag.
    static void ClearXYData();
    // Empties the gel results: the count, the background and calibration values,
    // the sequence and the per-box arrays.
    static void ClearGelData();
    // The grid of the gel view: the header first, then one row a box.
    static QList<QStringList> GelRows();

    // Controls
    QGroupBox* PanelJCAMP() const { return m_panelJCAMP; }
    QLabel* LabelJCAMP(int i) const { return m_labelJCAMP[i - 1]; }
    QLineEdit* TextBoxJCAMP(int i) const { return m_textJCAMP[i - 1]; }
    QPushButton* ButtonJCAMPOK() const { return m_jcampOK; }
    QPushButton* ButtonJCAMPCancel() const { return m_jcampCancel; }
    QGroupBox* PanelViewXY() const { return m_panelViewXY; }
    QTableView* DataGridViewXY() const { return m_list; }
    XYListModel* DataGridViewXYModel() const { return m_model; }
    QPushButton* ButtonViewXYCopy() const { return m_copyXY; }
    QPushButton* ButtonViewXYCancel() const { return m_cancelXY; }
    QTableWidget* GridSave() const { return m_grid; }
    QPushButton* ButtonSaveCopy() const { return m_copy; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit formSave(QWidget* parent = nullptr);
    void buildJCAMP();
    void buildViewXY();
    // Runs body; an error is reported as "formSave: method" and Cancel closes the window.
    void guarded(const char* method, const std::function<void()>& body, bool saveHandler = false);
    // A file the writer could not replace: reported through the save handler; the window closes.
    void saveFailed(const char* method, const QString& why, bool saveHandler = true);
    QString dataLabel() const;
    bool refuseUnwritable(const QString& path);
    bool refuseUnreadable(const QString& path);
    // The whole file, or false after its refusal.
    bool readWhole(const QString& path, QByteArray& bytes);
    // ---- gel pages (stand-in)
    void ShowGelRows(bool withCopy);

    QTimer* TimerFormClose = nullptr;
    bool m_opened = false;

    QGroupBox* m_panelJCAMP = nullptr;
    std::array<QLabel*, 16> m_labelJCAMP{};
    std::array<QLineEdit*, 6> m_textJCAMP{};
    QPushButton* m_jcampOK = nullptr;
    QPushButton* m_jcampCancel = nullptr;

    QGroupBox* m_panelViewXY = nullptr;
    QTableView* m_list = nullptr;
    XYListModel* m_model = nullptr;
    QPushButton* m_copyXY = nullptr;
    QPushButton* m_cancelXY = nullptr;
    std::vector<float> m_pasteX, m_pasteY;  // values of a paste whose rows passed

    QTableWidget* m_grid = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
    QList<QStringList> m_rows;

    static inline QPointer<formSave> s_instance;
};
