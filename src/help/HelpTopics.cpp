// Help topic pictures by getter name.
#include "help/HelpTopics.h"

#include "resources/Pictures.h"

namespace HelpTopics {

QPixmap pictureOf(const QString& name)
{
    if (name.isEmpty())
        return {};
    for (const Pictures::PictureEntry& e : Pictures::allPictures())
        if (name == QLatin1String(e.name))
            return e.getter();
    return {};
}

} // namespace HelpTopics
