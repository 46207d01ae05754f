// PanelGelRelativeMobilityx: the page that takes the start and tracking-dye rows of
// the relative-mobility scale while two preview lines on the gel picture follow them.
#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
struct GelShape;

namespace relmob {

// The picture row (picture top 0, before the vertical shift) of image row v on a
// picture PH points high showing an image H rows high, rows counted from the top
// (direction 1) or the bottom (2). At actual size the row is v itself, never the
// floating-point round trip, which can land one row high. Another direction gives
// nullopt: the line keeps its row. No image height gives nullopt too, through noImage.
struct Row {
    std::optional<qint64> y;  // the picture row, when the direction places the line
    bool noImage = false;     // no image height to scale by: the line must not show
};
Row pictureRow(qint64 v, qint64 H, qint64 PH, int direction);

} // namespace relmob

class PanelGelRelativeMobilityx : public QWidget {
    Q_OBJECT
public:
    explicit PanelGelRelativeMobilityx(QWidget* parent = nullptr);

    QLabel* LabelGelRelativeMobilityTitle() const { return m_title; }
    QLabel* LabelGelRelativeMobilityYStart() const { return m_startCaption; }
    QLabel* LabelGelRelativeMobilityYTracking() const { return m_trackingCaption; }
    QLineEdit* TextBoxGelRelativeMobilityYStart() const { return m_start; }
    QLineEdit* TextBoxGelRelativeMobilityYTracking() const { return m_tracking; }
    QPushButton* ButtonGelRelativeMobilityOK() const { return m_ok; }
    QPushButton* ButtonGelRelativeMobilityReset() const { return m_reset; }
    QLabel* LabelGelRelativeMobilityRange() const { return m_range; }

    void TextBoxGelRelativeMobilityYStart_TextChange(QLineEdit* field);
    void TextBoxGelRelativeMobilityYTracking_TextChange(QLineEdit* field);
    void ButtonGelRelativeMobilityOK_Action();
    void ButtonGelRelativeMobilityReset_Action();

    // The page's opening: both lines placed on the handed-in rows and shown.
    static void PlaceBothLines(qint64 start, qint64 tracking);

private:
    // One field's text-change handling: its result global and its line.
    void FieldChanged(QLineEdit* field, bool start);
    // The OK check of one field's text: true when it is a row of the image.
    bool RowAccepted(const QString& text) const;

    QLabel* m_title;
    QLabel* m_startCaption;
    QLabel* m_trackingCaption;
    QLineEdit* m_start;
    QLineEdit* m_tracking;
    QPushButton* m_ok;
    QPushButton* m_reset;
    QLabel* m_range;
};
