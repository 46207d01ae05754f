// The two pictures of the options page: the help icon and the time/date face.
#pragma once

#include <QPixmap>

namespace setupOptionsPictures {

QPixmap mnuIconHelp();
QPixmap timedate();

} // namespace setupOptionsPictures
