// PanelXYTiltx: the tilt correction page.
#include "digitizer/messages/PanelXYTiltx.h"

#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modProductVariables.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/XYMessageRules.h"
#include "digitizer/messages/formXYMessages.h"
#include "widgets/ClosingGate.h"
#include "resources/Pictures.h"

using namespace msgui;

// Builds a page that shows the measured tilt as a drawing and lets the user keep it, clear it or
// go back to setup. The angle lives in modXY in both radians and degrees: the drawing uses the
// radians, the help text the degrees. modMenuVariables::cMessagePage selects between the Cartesian
// and polar forms of the drawing and of the help. The three main buttons close the window, while
// the help buttons show a message box and leave the page open.
PanelXYTiltx::PanelXYTiltx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 371, 449);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    m_label1 = label(this, "LabelXYTilt1", QStringLiteral("Tilt Correction"), 0, 4, 371, 20, 16, true, centre);
    m_label2 = label(this, "LabelXYTilt2",
                     QStringLiteral("The location of the Xmin and Xmax Icons indicate") + QChar(13)
                         + QStringLiteral("the graph is tilted at an angle of") + QChar(0x2026),
                     0, 22, 371, 40, 13, false, centre);
    m_picture = place<Canvas>(this, "PictureBoxXYTilt", 35, 63, 320, 300);
    m_picture->setBackdrop(Pictures::xyTilt());
    // The tilt line and icons are drawn over the backdrop at each paint, from the angle held at
    // that moment.
    m_picture->onPaint = [this](QPainter& g) { guarded("PictureBoxXYTilt_Paint", [&] { PictureBoxXYTilt_Paint(g); }); };
    m_label3 = label(this, "LabelXYTilt3", QStringLiteral("1.23 degrees"), 116, 121, 136, 20, 16, true, centre);
    m_label4 = label(this, "LabelXYTilt4", QStringLiteral("Tilt Dependent Message"), 35, 364, 300, 46, 13, false, centre);
    // Each help button stands just right of its push button rather than over its corner,
    // where it covered the button's face and ran past the page's right edge and foot; the
    // push buttons keep their places, a little narrower, and their captions, two sizes
    // down, still fit.
    m_correct = button(this, "ButtonXYTiltCorrect", QStringLiteral("Correct for Tilt"), 25, 413, 90, 20, 10);
    m_ignore = button(this, "ButtonXYTiltIgnore", QStringLiteral("Ignore Tilt"), 140, 413, 90, 20, 10);
    m_return = button(this, "ButtonXYTiltReturn", QStringLiteral("Return to Setup"), 256, 413, 90, 20, 10);
    // Each help button starts one pixel past the right edge of its push button: 25 + 90 = 115
    // gives 116, 140 + 90 = 230 gives 231, and 256 + 90 = 346 gives 347. Moving or widening a push
    // button means moving its help button too.
    m_correctHelp = helpButton(this, "ButtonXYTiltCorrectHelp", 116, 412);
    m_ignoreHelp = helpButton(this, "ButtonXYTiltIgnoreHelp", 231, 412);
    m_returnHelp = helpButton(this, "ButtonXYTiltReturnHelp", 347, 412);
    onClick(m_correct, [this] { guarded("ButtonXYTiltCorrect_Action", [this] { ButtonXYTiltCorrect_Action(); }); });
    onClick(m_ignore, [this] { guarded("ButtonXYTiltIgnore_Action", [this] { ButtonXYTiltIgnore_Action(); }); });
    onClick(m_return, [this] { guarded("ButtonXYTiltReturn_Action", [this] { ButtonXYTiltReturn_Action(); }); });
    onClick(m_correctHelp,
            [this] { guarded("ButtonXYTiltCorrectHelp_Action", [this] { ButtonXYTiltCorrectHelp_Action(); }); });
    onClick(m_ignoreHelp, [this] { guarded("ButtonXYTiltIgnoreHelp_Action", [this] { ButtonXYTiltIgnoreHelp_Action(); }); });
    onClick(m_returnHelp, [this] { guarded("ButtonXYTiltReturnHelp_Action", [this] { ButtonXYTiltReturnHelp_Action(); }); });
}

// Draws a line from a fixed pivot to an end point worked out from the tilt angle, then puts the
// setup icons that define the angle on its two ends. The pen colour and the icon hot spots come
// from the owning window, so nothing is drawn without one.
void PanelXYTiltx::PictureBoxXYTilt_Paint(QPainter& g)
{
    formXYMessages* w = OwnWindow<formXYMessages>(this);
    if (!w)
        return;
    // Without smoothing the one-pixel line keeps its full colour.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(w->xyTiltPen.PenColor, 1));
    // The pivot is the same for both kinds of graph; only the far end moves with the angle.
    const QPoint p(150, 150);
    const QPoint e = xymsg::tiltLineEnd(modXY::sThetaRadians);
    g.drawLine(p, e);
    // Places an icon by its hot spot instead of its corner. With a hot spot of (8, 8), an icon for
    // the point (150, 150) is drawn from (142, 142). Fractions in the hot spot are dropped.
    auto icon = [&](const QPixmap& pic, const ModGlobalStructures::PointStructure& hot, const QPoint& at) {
        g.drawPixmap(QPoint(at.x() - int(hot.X), at.y() - int(hot.Y)), pic);
    };
    const QString& page = modMenuVariables::cMessagePage;
    // The page name decides which pair of icons is drawn; under any name other than these two, the
    // line stands alone.
    if (page == QLatin1String("XYTilt")) {
        icon(Pictures::xySetupIconXmin(), w->ptHotSpotIconXmin, p);
        icon(Pictures::xySetupIconXmax(), w->ptHotSpotIconXmax, e);
    }
    if (page == QLatin1String("XYTiltPolar")) {
        // For this unit setting a level line, 150 pixels to the right of the pivot, is added as a
        // reference for the tilted one. It is drawn before the icons, which therefore lie on top
        // of it.
        if (modSettingsXY::iXYAngleUnits == 2)
            g.drawLine(QPoint(150, 150), QPoint(300, 150));
        icon(Pictures::xySetupIconOrigin(), w->ptHotSpotIconOrigin, p);
        icon(Pictures::xySetupIconRTheta(), w->ptHotSpotIconRTheta1, e);
    }
}

// Correcting needs no change here: both angles keep their measured values, and that is what leaves
// the correction in force. iMessageReturnFlag1 is not written either.
void PanelXYTiltx::ButtonXYTiltCorrect_Action() { formXYMessages::CloseWindowOf(this); }

// Ignoring the tilt means setting the angle to zero. Radians and degrees are separate variables
// with no link between them, so both have to be cleared or the drawing and the help text would
// disagree.
void PanelXYTiltx::ButtonXYTiltIgnore_Action()
{
    modXY::sThetaRadians = 0;
    modXY::sThetaDegrees = 0;
    // The setup grid is redrawn after the angles are cleared, so that it is drawn with no tilt in
    // force.
    if (formXY::exists())
        formXY::instance()->DrawSetupGrid();
    formXYMessages::CloseWindowOf(this);
}

// The measured angles stay as they are; only the flag tells the opener to go back to setup.
void PanelXYTiltx::ButtonXYTiltReturn_Action()
{
    modGeneral::iMessageReturnFlag1 = 2;
    formXYMessages::CloseWindowOf(this);
}

// Puts together the help for one button: 1 is Correct, 2 is Ignore, and any other number gives the
// Return text. Each has a Cartesian and a polar wording, with shared passages kept in the
// constants below. The text depends on the current page name and angle, so it has to be built anew
// for each request.
QString PanelXYTiltx::HelpText(int answer)
{
    const QChar cr(13);
    // Two carriage returns end a paragraph and leave a blank line.
    const QString par = QString(cr) + cr;
    // U+00D8, an O with a stroke, serves as the theta sign in the (r, theta) pairs of the polar
    // texts.
    const QString th(QChar(0x00D8));
    // Any page name other than XYTiltPolar gets the Cartesian wording.
    const bool polar = modMenuVariables::cMessagePage == QLatin1String("XYTiltPolar");
    const QString A = QStringLiteral("Although a Tilt Correction for large angles is possible, it is always best to use an "
                                     "image that was scanned relatively straight and is tilted just a few degrees or less.");
    // This caution goes only with the Ignore text; the other two end with the advice about large
    // angles in A.
    const QString C = QStringLiteral("Caution: Ignoring the Tilt may result in inaccurate values of the digitized data if "
                                     "the graph is actually tilted.");
    // A complete sentence, so whatever follows it has to bring its own leading space.
    const QString cartesianWhy = QStringLiteral("The Tilt is determined by the user's placement of the Xmin and Xmax setup "
                                                "icons on the image (delta Y / delta X).");
    // Stops in mid-sentence on purpose of wording: each polar branch must carry on with a space
    // and "of the (r," to complete it.
    const QString polarWhy = QStringLiteral("The Tilt is determined by comparing the input Theta values to the measured "
                                            "Theta values based on user's placement");
    QString t;
    switch (answer) {
    case 1:
        if (!polar)
            t = QStringLiteral("Select this option to allow the software to adjust the digitized (x,y) values based upon "
                               "the apparent Tilt of the graph.")
                + par + cartesianWhy + QStringLiteral(" ")
                + QStringLiteral("If these icons were not properly placed along the X axis (or the X axis was defined "
                                 "arbitrarily), then either Return")
                + QStringLiteral(" ")
                + QStringLiteral("to Setup and relocate the Xmin and Xmax Icons, or select Ignore Tilt to disable tilt "
                                 "correction.")
                + par + A;
        else
            t = QStringLiteral("Select this option to allow the software adjust the digitized polar values based upon the "
                               "apparent Tilt of the graph.")
                + par + polarWhy + QStringLiteral(" ") + QStringLiteral("of the (r,") + th
                + QStringLiteral(") setup icons on the image. If these icons were not properly placed (or were placed "
                                 "arbitrarily), then either")
                + QStringLiteral(" ") + QStringLiteral("Return to Setup and relocate the (r,") + th
                + QStringLiteral(") Icons, or select Ignore Tilt to disable tilt correction.") + par + A;
        break;
    case 2:
        if (!polar)
            t = QStringLiteral("Select this option to disable tilt correction and prevent the software from adjusting the "
                               "digitized (x,y) values based upon the apparent Tilt of the graph.")
                + par + cartesianWhy
                + QStringLiteral(" If these icons were not properly placed along the X axis, you may Return to Setup and "
                                 "relocate the Xmin and Xmax Icons.")
                + par + C;
        else
            t = QStringLiteral("Select this option to disable tilt correction and prevent the software from adjusting the "
                               "digitized polar values based upon the apparent Tilt of the graph.")
                + par + polarWhy + QStringLiteral(" of the (r,") + th
                + QStringLiteral(") setup icons on the image. If these icons were not properly placed (or were placed "
                                 "arbitrarily), then you may Return to Setup and relocate the (r,")
                + th + QStringLiteral(") Icons.") + par + C;
        break;
    // Return to Setup passes 3 and lands here, as would any number without a case of its own.
    default:
        if (!polar)
            t = QStringLiteral("Select this option to relocate the Xmin and Xmax Icons which adjusts the apparent Tilt of "
                               "the graph.")
                + par + cartesianWhy
                + QStringLiteral(" If these icons were not properly placed along the X axis (or the X axis was defined "
                                 "arbitrarily), then relocating the Xmin and Xmax Icons can provide a more accurate "
                                 "calculation of the apparent Tilt of the graph")
                + par + A;
        else
            t = QStringLiteral("Select this option to relocate or edit the values for the (r,") + th
                + QStringLiteral(") Icons which adjusts the apparent Tilt of the graph.") + par + polarWhy
                + QStringLiteral(" of the (r,") + th
                + QStringLiteral(") setup icons on the image. If these icons were not properly placed (or were placed "
                                 "arbitrarily), then relocating the (r,")
                + th
                + QStringLiteral(") Icons can provide a more accurate calculation of the apparent Tilt of the graph")
                + par + A;
        break;
    }
    // The size of the angle counts, not its direction, and the limit itself is included: -2.5 and
    // 2.0 degrees add the paragraph on rotating the image, 1.9 does not. It follows all of the
    // help texts alike.
    if (std::fabs(static_cast<double>(modXY::sThetaDegrees)) >= 2.0)
        t += par
            + QStringLiteral("The original image can be Rotated to reduce the tilt. To Rotate the image, return to the Main ")
            + modProductVariables::cProductName + QStringLiteral(" File Menu, and select Modify Image.");
    return t;
}

namespace {
// Leaves the text in modGeneral::cMessage and the message box result in iMessageButton,
// overwriting what earlier messages put there. The tilt angles and iMessageReturnFlag1 are not
// touched, so reading help does not count as a choice.
void showHelp(int answer, const char* title)
{
    modGeneral::cMessage = PanelXYTiltx::HelpText(answer);
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 64, QString::fromLatin1(title));
}
} // namespace

// The numbers passed here and in the next two methods must stay in step with the cases in
// HelpText; the title repeats the caption of the button being explained.
void PanelXYTiltx::ButtonXYTiltCorrectHelp_Action() { showHelp(1, "Correct for Tilt"); }
void PanelXYTiltx::ButtonXYTiltIgnoreHelp_Action() { showHelp(2, "Ignore Tilt"); }
void PanelXYTiltx::ButtonXYTiltReturnHelp_Action() { showHelp(3, "Return to Setup"); }
