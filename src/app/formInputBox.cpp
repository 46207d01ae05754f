// formInputBox: prompt, one text field, OK and Cancel; the answer goes to modGeneral::cInput.
#include "app/formInputBox.h"

#include "common/DialogFlags.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/App.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"

formInputBox::formInputBox(QWidget* parent)
    : QDialog(parent), CheckedConversions("formInputBox", &iLocalExit)
{
    // Closing deletes the box and the QPointer s_instance turns null, so the next instance() call
    // builds a new one with m_answered false again.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formInputBox"));
    setWindowTitle(QStringLiteral("InputBox"));
    // A movable modal dialog without window buttons, of fixed size.
    DialogFlags::MakePageWindow(this);
    setModal(true);
    setFixedSize(391, 282);

    QFont font12;
    font12.setPixelSize(12);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("ButtonInputBoxOK"));
    m_ok->setGeometry(304, 16, 80, 20);
    // Enter in the text field presses the default button, so it answers OK; Cancel has autoDefault
    // off so that focus does not make it the default.
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] { ButtonInputBoxOK_Action(); });

    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("ButtonInputBoxCancel"));
    m_cancel->setGeometry(304, 49, 80, 20);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, [this] { ButtonInputBoxCancel_Action(); });

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("TextBoxInputBox"));
    m_text->setGeometry(7, 252, 377, 20);
    m_text->setFont(font12);
    m_text->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; }"));

    m_label = new QLabel(QStringLiteral("Label"), this);
    m_label->setObjectName(QStringLiteral("LabelInputBox"));
    m_label->setGeometry(7, 7, 287, 233);
    m_label->setFont(font12);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_text);
    // Focus is set last, so typing starts in the text field although it comes third in the tab
    // order.
    Event_Open();
}

formInputBox* formInputBox::instance()
{
    if (!s_instance)
        s_instance = new formInputBox();
    return s_instance;
}

void formInputBox::Event_Open() { m_text->setFocus(); }

void formInputBox::ButtonInputBoxOK_Action()
{
    // The text is taken and m_answered set before close(), because closing a visible QDialog calls
    // reject(), which would otherwise clear the answer as a cancel.
    modGeneral::cInput = m_text->text();
    m_answered = true;
    close();
}

void formInputBox::ButtonInputBoxCancel_Action()
{
    modGeneral::cInput.clear();
    m_answered = true;
    close();
}

void formInputBox::reject()
{
    // After OK or Cancel this runs as part of their close() and must leave cInput alone; when
    // Escape or the window manager gets here first, the answer becomes empty.
    if (!m_answered) {
        modGeneral::cInput.clear();
        m_answered = true;
    }
    QDialog::reject();
}

QString formInputBox::Ask(QWidget* owner, const QString& prompt, const QString& title, const QString& defaultText)
{
    formInputBox* box = instance();
    box->LabelInputBox()->setText(ui::displayText(prompt));
    box->setWindowTitle(title);
    box->TextBoxInputBox()->setText(defaultText);
    modGlobalMethods::ShowModalCentered(box, owner);
    App::DoEvents(-1);
    // Read from the global rather than from box, which its own closing may already have deleted.
    // Cancel and OK on an empty field both give an empty string.
    return modGeneral::cInput;
}
