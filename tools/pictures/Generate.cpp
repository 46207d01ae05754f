// The generator's list of pictures and the painting of one by name.
#include "Generate.h"

#include "Faces.h"
#include "Pages.h"

QStringList pictureNames()
{
    // The include's PICTURE entries each become one string, in the include's order.
    return {
#define PICTURE(name) QStringLiteral(#name),
#include "resources/PictureList.inc"
#undef PICTURE
    };
}

QImage paintPicture(const QString& name)
{
    // The suffix picks size and state: mnuIconOpen32a gives stem Open, 32, active; mnuIconOpen
    // stays 16, inactive.
    if (name.startsWith("mnuIcon")) {
        QString stem = name.mid(7);
        bool active = false;
        int size = 16;
        if (stem.endsWith("32a")) {
            stem.chop(3);
            active = true;
            size = 32;
        } else if (stem.endsWith("32")) {
            stem.chop(2);
            size = 32;
        }
        return iconPicture(stem, size, active);
    }
    QImage img = paintFace(name);
    // Faces take precedence; a null from paintPage too reaches the caller.
    if (img.isNull())
        img = paintPage(name);
    return img;
}
