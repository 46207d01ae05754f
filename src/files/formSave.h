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
#include "files/GelResultsTable.h"

class QFile;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

// A list of texts shown as the save window's lists show them: column 0 to the left, the
// others to the right, headings above; what each cell says is the subclass's.
class SaveListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    virtual QString cell(int row, int column) const = 0;
    const QStringList& headings() const { return m_headings; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    QStringList m_headings;
};

// The rows of DataGridViewXY: number, X and Y as text. The number of a row is its
// place in the list (what myCStr writes for a whole number), made when shown.
class XYListModel : public SaveListModel {
    Q_OBJECT
public:
    struct Row {
        QString x, y;
        bool numbered = true;  // a pasted line without a tab shows no number
    };
    explicit XYListModel(QObject* parent = nullptr);

    void setHeadings(const QStringList& headings);
    void setRows(std::vector<Row>&& rows);
    const std::vector<Row>& rows() const { return m_rows; }
    // The text of a cell: column 0 the number, 1 X, 2 Y.
    QString cell(int row, int column) const override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;

private:
    std::vector<Row> m_rows;
};

// The rows of DataGridViewGel: each row's values as the list was filled, written as the
// gel results table writes them when a cell is shown or copied.
class GelListModel : public SaveListModel {
    Q_OBJECT
public:
    explicit GelListModel(QObject* parent = nullptr);

    void setHeading(int column, const QString& text);
    // str: the window's conversion to text; normalized and numberFormat as at the filling.
    void setRows(std::vector<geltable::Segment>&& rows, bool normalized, geltable::ToText str, int numberFormat);
    QString cell(int row, int column) const override;
    geltable::Row rowText(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;

private:
    std::vector<geltable::Segment> m_rows;
    bool m_normalized = false;
    geltable::ToText m_str;
    int m_numberFormat = 0;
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

    // ---- the gel results list
    void ShowViewGel();
    void ShowGelColumns();
    void ClearSelectionGel();
    void ButtonViewGelCopy_Action();
    void ButtonViewGelCancel_Action();
    bool DataGridViewGel_CellClick();
    bool DataGridViewGel_KeyDown(const QString& key, bool ctrl);
    void CheckBoxPixelTotal_Action() { ShowGelColumns(); }
    void CheckBoxConcentration_Action() { ShowGelColumns(); }
    void CheckBoxYPosition_Action() { ShowGelColumns(); }
    void CheckBoxRelMobility_Action() { ShowGelColumns(); }
    void CheckBoxMolWeight_Action() { ShowGelColumns(); }
    void CheckBoxPixelTotalPct_Action() { ShowGelColumns(); }
    void CheckBoxSegSize_Action() { ShowGelColumns(); }
    void CheckBoxSegSizePct_Action() { ShowGelColumns(); }
    void CheckBoxMaximumPixel_Action() { ShowGelColumns(); }
    void CheckBoxAveragePixel_Action() { ShowGelColumns(); }
    // ---- printing and the gel files
    void ShowPrintData();
    void ShowSaveGel();
    void ShowSaveGelDensity();
    void ShowSaveGelPositions();
    void ShowLoadGelPositions();
    void ShowSaveGelCalibration();
    void ShowLoadGelCalibration();

    // Controls
    QTimer* TimerFormClose() const { return m_timerClose; }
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
    QGroupBox* PanelViewGel() const { return m_panelViewGel; }
    QTableView* DataGridViewGel() const { return m_gelList; }
    GelListModel* DataGridViewGelModel() const { return m_gelModel; }
    QPushButton* ButtonViewGelCopy() const { return m_copyGel; }
    QPushButton* ButtonViewGelCancel() const { return m_cancelGel; }
    QGroupBox* GroupBoxGelColumns() const { return m_gelColumns; }
    // The column check boxes in table order: k = 1 (Pixel Total) to 10 (Average Pixel).
    QCheckBox* GelColumnBox(int k) const { return m_gelBoxes[static_cast<size_t>(k - 1)]; }
    QCheckBox* CheckBoxPixelTotal() const { return GelColumnBox(1); }
    QCheckBox* CheckBoxConcentration() const { return GelColumnBox(2); }
    QCheckBox* CheckBoxYPosition() const { return GelColumnBox(3); }
    QCheckBox* CheckBoxRelMobility() const { return GelColumnBox(4); }
    QCheckBox* CheckBoxMolWeight() const { return GelColumnBox(5); }
    QCheckBox* CheckBoxPixelTotalPct() const { return GelColumnBox(6); }
    QCheckBox* CheckBoxSegSize() const { return GelColumnBox(7); }
    QCheckBox* CheckBoxSegSizePct() const { return GelColumnBox(8); }
    QCheckBox* CheckBoxMaximumPixel() const { return GelColumnBox(9); }
    QCheckBox* CheckBoxAveragePixel() const { return GelColumnBox(10); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit formSave(QWidget* parent = nullptr);
    void buildJCAMP();
    void buildViewXY();
    void buildViewGel();
    // A list of whole rows, as both list pages have it.
    QTableView* newList(QWidget* parent, const char* name, QAbstractItemModel* model, const QRect& geometry);
    QPushButton* newButton(QWidget* parent, const char* caption, const char* name, const QRect& geometry,
                           void (formSave::*action)());
    // Runs body; an error is reported as "formSave: method" and Cancel closes the window.
    void guarded(const char* method, const std::function<void()>& body, bool saveHandler = false);
    // A file the writer could not replace: reported through the save handler; the window closes.
    void saveFailed(const char* method, const QString& why, bool saveHandler = true);
    QString dataLabel() const;
    bool refuseUnwritable(const QString& path);
    bool refuseUnreadable(const QString& path);
    // file opened on path for reading, or false after its refusal.
    bool openReadable(const QString& path, QFile& file);
    // The whole file, or false after its refusal.
    bool readWhole(const QString& path, QByteArray& bytes);
    // The window moved out of view for a save or print from the gel list comes back.
    void backInView();
    // After a guarded routine failed and the user did not cancel: the job still ends.
    void afterError();
    // Writes the whole file; a failure is reported, the old file stays, and the job ends
    // as after an error. False when nothing was written.
    bool writeFile(const char* method, const QString& path, const QByteArray& bytes);
    void copyGelRows();
    // Takes the window out of view (folded over its owner) and runs the gel list's save or print.
    void outOfViewFor(void (formSave::*job)());
    // Each prints its table; the reason when the job could not be put out, else empty.
    QString printXY();
    QString printGel();
    // The chooser of a gel file (save: with its not-writable refusal); empty when the job has ended.
    QString chooseGelSetupFile(const QString& title, bool save, const QString& type);
    // Asks for the file, writes the text made for its name and ends the job; true once written.
    bool saveGelFile(const char* method, const QString& title, const QString& types,
                     const std::function<QByteArray(const QString&)>& text);

    QTimer* m_timerClose = nullptr;
    bool m_opened = false;
    bool m_unseen = false;     // a page without a list: the window has no size
    bool m_offScreen = false;  // out of view for a save or print of the gel list
    QRect m_inView;            // where the window stood before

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

    QGroupBox* m_panelViewGel = nullptr;
    QTableView* m_gelList = nullptr;
    GelListModel* m_gelModel = nullptr;
    QPushButton* m_copyGel = nullptr;
    QPushButton* m_cancelGel = nullptr;
    QGroupBox* m_gelColumns = nullptr;
    std::array<QCheckBox*, geltable::kResults> m_gelBoxes{};

    static inline QPointer<formSave> s_instance;
};
