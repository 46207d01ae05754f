// Helpers of the setup windows' options pages: captions fitted to the platform font, and a
// number field greyed together with its label.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <Qt>
#include <vector>

class QLabel;
class QLineEdit;
class QPixmap;
class QString;
class QToolButton;
class QWidget;

namespace optionpages {

// The design widths were measured with a narrower system font than most Linux desktops
// have. A radio or label caption inside a group box that would be clipped first takes the
// free room to its right inside the box, and only then a smaller font, which the other
// radio captions of its group then take as well. controls: the page's controls in order.
void FitGroupCaptions(const std::vector<QWidget*>& controls);

// A number field and its label, usable (label black) or greyed (label RGB 128, 128, 128):
// the label's enabled flag, its colour, then the field's enabled flag.
void SetLabeledFieldEnabled(QLabel* label, QLineEdit* field, bool on);

// The system font at px pixels, plain.
QFont PixelFont(int px);
// A picture button without a caption (the help and rotate buttons) taking the focus as
// focus says.
QToolButton* MakePictureButton(QWidget* parent, const QPixmap& picture, QSize iconSize, Qt::FocusPolicy focus);
// A framed number field, its text left-aligned, black on white while it is usable.
QLineEdit* MakeNumberField(QWidget* parent, const QString& text);
// A single-line caption in the given ink (greyed while disabled) that the user cannot select.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QColor& ink);

} // namespace optionpages
