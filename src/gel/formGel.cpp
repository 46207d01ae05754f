// formGel: opening on a chosen gel image and handing back to the main window.
#include "gel/formGel.h"

#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>

#include "app/WorkWindowReturn.h"
#include "app/formInputBox.h"
#include "common/ImageFormats.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "menus/mnuGel.h"

formGel::formGel(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formGel", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formGel"));
    setMinimumSize(800, 600);
    installMenuBar(this, menus::mnuGel());
}

formGel* formGel::instance()
{
    if (!s_instance) {
        auto* w = new formGel();
        s_instance = w;
        w->Event_Open();
    }
    return s_instance;
}

void formGel::Event_Open()
{
    using namespace modSettingsGeneral;
    modGeneral::iCancelFlag = 0;
    if (iWindowWidth > 0 && iWindowHeight > 0)
        setGeometry(iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight);
    setWindowTitle(modProductVariables::cProductName);
    IMLoadImageGel();
    if (modGeneral::iCancelFlag == 1) {
        // Closed from a timer: the caller's modal show is still to come.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    auto* area = new QScrollArea(this);
    auto* label = new QLabel(area);
    label->setPixmap(QPixmap(modGeneral::cImageNameGel));
    area->setWidget(label);
    setCentralWidget(area);
    setWindowTitle(modProductVariables::cProductName + QStringLiteral(" - ") + modGeneral::cImageNameGelShort);
}

void formGel::IMLoadImageGel()
{
    if (modGeneral::cDigMode != QLatin1String("G"))
        return;
    const QString path = ui::responder().openFile(QStringLiteral("Open Image File to Analyze"), QString(),
                                                  ImageFormats::DialogFilter(ImageFormats::All()));
    if (path.isEmpty()) {
        modGeneral::iMessageButton =
            modGlobalMethods::MsgBox(QStringLiteral("No image selected."), 48, QStringLiteral("No Image"));
        modGeneral::iCancelFlag = 1;
        return;
    }
    if (QImage(path).isNull()) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The image file could not be read."), 48, QStringLiteral("Image File"));
        modGeneral::cDigMode.clear();
        modGeneral::iCancelFlag = 1;
        return;
    }
    modGeneral::cImageNameGel = path;
    const int cut = path.lastIndexOf(QLatin1Char('/')) + 1;
    modGeneral::cImageNameGelPath = path.left(cut);
    modGeneral::cImageNameGelShort = path.mid(cut);
}

void formGel::CloseFormGel()
{
    if (m_handedBack)
        return;
    m_handedBack = true;
    iLocalExit = 1;
    WorkWindowReturn::StoreBounds(this);
    WorkWindowReturn::GiveMainWindowSharedBounds();
}

void formGel::closeEvent(QCloseEvent* event)
{
    CloseFormGel();
    event->accept();
}

QString formGel::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return formInputBox::Ask(this, prompt, title, defaultText);
}
