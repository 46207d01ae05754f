// Stands in for the gel message dialog until it is built: the page
// "GelSequenceName" with its four letters, which names the lane given in
// modGeneral::iMessageSendFlag1.
#include "gel/formGelMessages.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "common/modGel.h"
#include "common/modGeneral.h"

formGelMessages* formGelMessages::instance()
{
    if (!s_instance)
        s_instance = new formGelMessages;
    return s_instance;
}

formGelMessages::formGelMessages(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formGelMessages"));
    setWindowTitle(QStringLiteral("Sequence"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* row = new QHBoxLayout(this);
    for (const char* letter : {"A", "C", "G", "T"}) {
        auto* b = new QPushButton(QString::fromLatin1(letter), this);
        b->setObjectName(QString::fromLatin1(letter));
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, letter] { Choose(QString::fromLatin1(letter)); });
    }
    resize(220, 60);
}

QPushButton* formGelMessages::LetterButton(const QString& letter) const
{
    return findChild<QPushButton*>(letter);
}

void formGelMessages::showEvent(QShowEvent* e) { QDialog::showEvent(e); }

void formGelMessages::Choose(const QString& letter)
{
    const int lane = modGeneral::iMessageSendFlag1;
    if (lane >= 1 && lane <= int(modGel::kGelUB)) {
        modGel::cSegName[lane] = letter;
        modGel::bSegName[lane] = true;
    }
    modGeneral::iMessageReturnFlag1 = 1;
    accept();
}
