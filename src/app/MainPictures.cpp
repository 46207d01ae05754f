// Named pictures of the main menubar and toolbar, through the picture getters.
#include "app/MainPictures.h"

#include <cstring>

#include "resources/Pictures.h"

namespace MainPictures {

QIcon Icon(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QByteArray key = name.toLatin1();
    for (const Pictures::PictureEntry& e : Pictures::allPictures())
        if (std::strcmp(e.name, key.constData()) == 0) {
            const QPixmap pm = e.getter();
            // A picture that yields nothing leaves the item without an icon.
            return pm.isNull() ? QIcon() : QIcon(pm);
        }
    return {};
}

} // namespace MainPictures
