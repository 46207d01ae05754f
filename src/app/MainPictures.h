// The pictures of the main menubar and toolbar, fetched by name.
#pragma once

#include <QIcon>
#include <QString>

namespace MainPictures {

// The named picture as an icon; an empty icon when the picture yields nothing.
QIcon Icon(const QString& name);

} // namespace MainPictures
