// The picture getters and their shared loader.
#include "resources/Pictures.h"

#include <QLatin1String>

// Resources of a static library must be registered by hand, and only outside
// any namespace.
static void registerPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace Pictures {

namespace {
Opener currentOpener = &openFromResources;
}

QPixmap openFromResources(const QString& fileName)
{
    static const bool registered = (registerPictureResources(), true);
    (void)registered;
    return QPixmap(QLatin1String(":/pictures/") + fileName);
}

Opener setOpener(Opener opener)
{
    Opener previous = currentOpener;
    currentOpener = opener ? opener : &openFromResources;
    return previous;
}

QPixmap loadPicture(const char* fileName, QPixmap& retained)
{
    if (!retained.isNull())
        return retained;
    QPixmap opened = currentOpener(QString::fromLatin1(fileName));
    if (!opened.isNull())
        retained = opened;
    return opened;
}

// Each getter keeps its own picture, so one failing file touches no other.
#define PICTURE(name)                                   \
    QPixmap name()                                      \
    {                                                   \
        static QPixmap retained;                        \
        return loadPicture(#name ".png", retained);     \
    }
#include "resources/PictureList.inc"
#undef PICTURE

std::span<const PictureEntry> allPictures()
{
    static const PictureEntry entries[] = {
#define PICTURE(name) {#name, &name},
#include "resources/PictureList.inc"
#undef PICTURE
    };
    return entries;
}

} // namespace Pictures
