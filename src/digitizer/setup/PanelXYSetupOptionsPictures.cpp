// The options page's pictures, fetched by name from the application's resources.
#include "digitizer/setup/PanelXYSetupOptionsPictures.h"

namespace setupOptionsPictures {

namespace {

QPixmap fromResources(const char* name)
{
    QPixmap p(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
    return p;
}

} // namespace

QPixmap mnuIconHelp()
{
    static QPixmap held;
    if (held.isNull())
        held = fromResources("mnuIconHelp");
    return held;
}

QPixmap timedate()
{
    static QPixmap held;
    if (held.isNull())
        held = fromResources("timedate");
    return held;
}

} // namespace setupOptionsPictures
