// Named pictures of the main menubar and toolbar.
#include "app/MainPictures.h"

#include <QPixmap>

namespace MainPictures {

QIcon Icon(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QPixmap pm(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
    return pm.isNull() ? QIcon() : QIcon(pm);
}

} // namespace MainPictures
