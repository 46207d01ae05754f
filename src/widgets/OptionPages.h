// Helpers of the setup windows' options pages: captions fitted to the platform font, and a
// number field greyed together with its label.
#pragma once

#include <vector>

class QLabel;
class QLineEdit;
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

} // namespace optionpages
