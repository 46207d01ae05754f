// formXYMessages: the page dispatch, the frame every page shares and the set-ups of
// the tilt, accept, point, scale, sort, smoothing and least-squares pages.
#include "digitizer/messages/formXYMessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsGraph.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYCalibration.h"
#include "widgets/Controls.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/PanelXYAcceptx.h"
#include "digitizer/messages/PanelXYBarx.h"
#include "digitizer/messages/PanelXYBeginEndx.h"
#include "digitizer/messages/PanelXYSetColorsx.h"
#include "digitizer/messages/PanelXYShowMex.h"
#include "digitizer/messages/PanelXYSlideIconsx.h"
#include "digitizer/messages/PanelXYTiltx.h"
#include "digitizer/messages/XYMessageRules.h"
#include "graph/PanelGraphAdjustx.h"
#include "graph/PanelGraphInsertEditx.h"
#include "graph/PanelGraphLeastx.h"
#include "graph/PanelGraphScalex.h"
#include "graph/PanelGraphSetColorsx.h"
#include "graph/PanelGraphSmoothDerivx.h"
#include "graph/PanelGraphSortx.h"
#include "startup/PanelStartupGraphHelpx.h"

// Shows the message page named by modMenuVariables::cMessagePage and fills it from the shared
// settings. ShowXYMessage matches the name, fetches that page's panel, frames and titles the
// window, runs the page's set-up method where it has one, and makes the panel visible. The set-up
// methods read the mod* globals and copy them into labels, radio buttons and colours, so the page
// name and those globals must hold their values before the window is asked to show. A name that
// matches no page closes the window.
void formXYMessages::ShowXYMessage()
{
    // Set as the last step of each branch, so it is true only when a page was matched and its
    // branch ran to the end. It lives outside the guarded block because it is read after the guard
    // returns.
    bool found = false;
    const bool ran = modGlobalMethods::guard(
        QStringLiteral("formXYMessages: ShowXYMessage"),
        [&] {
            // A reference, not a copy, so each test reads the global as it stands at that moment.
            // The branches that serve two names settle which one applies before they fetch their
            // panel.
            const QString& page = modMenuVariables::cMessagePage;
            // The match is exact and case-sensitive: "xytilt" would match no branch and the window
            // would close.
            auto is = [&page](const char* name) { return page == QLatin1String(name); };
            if (is("XYSetColors")) {
                PanelXYSetColorsx* p = PanelXYSetColors();
                frame(p, 323, 352);
                setWindowTitle(QStringLiteral("Set Screen Colors"));
                SetXYSetColors();
                p->setVisible(true);
                // One button fills both roles, so Esc acts as OK on this page.
                setButtons(p->ButtonXYSetColorsOK(), p->ButtonXYSetColorsOK());
                found = true;
            } else if (is("XYSlideIcons")) {
                PanelXYSlideIconsx* p = PanelXYSlideIcons();
                frame(p, 172, 215);
                setWindowTitle(QStringLiteral("Slide Setup Icons"));
                p->setVisible(true);
                setButtons(p->ButtonXYSlideIconsDone(), p->ButtonXYSlideIconsDone());
                found = true;
            } else if (is("XYBeginEnd")) {
                PanelXYBeginEndx* p = PanelXYBeginEnd();
                frame(p, 472, 456);
                setWindowTitle(QStringLiteral("Begin/End Vertical Axis Warning"));
                p->setVisible(true);
                // The second argument is the button Esc stands for, so Esc means Ignore here and
                // not Return.
                setButtons(p->ButtonXYBeginEndReturn(), p->ButtonXYBeginEndIgnore());
                found = true;
            } else if (is("XYTilt") || is("XYTiltPolar")) {
                // One panel serves both tilt pages. The flag picks the title here and, in
                // setUpTilt, the wording, the angle unit and the handling of a tilt that could not
                // be determined.
                const bool polar = is("XYTiltPolar");
                PanelXYTiltx* p = PanelXYTilt();
                frame(p, 371, 449);
                setWindowTitle(polar ? QStringLiteral("Polar Tilt Correction") : QStringLiteral("Tilt Correction"));
                // Comes before setUpTilt, which may disable the Correct button and relabel the
                // Ignore button. Esc stands for Return; Ignore is given neither role.
                setButtons(p->ButtonXYTiltCorrect(), p->ButtonXYTiltReturn());
                setUpTilt(polar);
                p->setVisible(true);
                found = true;
            } else if (is("XYBar")) {
                PanelXYBarx* p = PanelXYBar();
                frame(p, 250, 349);
                setWindowTitle(QStringLiteral("Bar Graph Conversion"));
                SetXYBarData();
                p->setVisible(true);
                setButtons(p->ButtonXYBarOK(), p->ButtonXYBarCancel());
                // The focus is requested last, once the panel is visible; Qt puts off a focus
                // request made on a hidden widget.
                p->TextBoxXYBar1()->setFocus();
                found = true;
            } else if (is("XYAccept")) {
                PanelXYAcceptx* p = PanelXYAccept();
                frame(p, 395, 435);
                setWindowTitle(QStringLiteral("Accept Digitized Data"));
                setUpAccept();
                p->setVisible(true);
                // The page opens with choice 1 recorded, in step with the button that gets the
                // focus on the next line. This is the one branch that makes no setButtons call.
                modXY::iXYAccept = 1;
                p->ButtonXYAccept1()->setFocus();
                found = true;
            } else if (is("XYShowMe")) {
                PanelXYShowMex* p = PanelXYShowMe();
                frame(p, 473, 259);
                setWindowTitle(QStringLiteral("Show Me"));
                p->setVisible(true);
                setButtons(p->ButtonXYShowMeOK(), p->ButtonXYShowMeCancel());
                found = true;
            } else if (is("GraphSetColors")) {
                PanelGraphSetColorsx* p = PanelGraphSetColors();
                frame(p, 523, 400);
                setWindowTitle(QStringLiteral("Set Graph Colors"));
                SetGraphSetColors();
                p->setVisible(true);
                setButtons(p->ButtonGraphSetColorsOK(), p->ButtonGraphSetColorsOK());
                found = true;
            } else if (is("GraphInsert") || is("GraphEdit")) {
                // The title is worked out once and used twice, for the window and for the panel's
                // own heading in setUpInsertEdit, so the two cannot differ.
                const QString title = is("GraphInsert") ? QStringLiteral("Insert Data Point")
                                                        : QStringLiteral("Edit Data Point");
                PanelGraphInsertEditx* p = PanelGraphInsertEdit();
                frame(p, 182, 190);
                setWindowTitle(title);
                setUpInsertEdit(title);
                p->setVisible(true);
                setButtons(p->ButtonGraphInsertEditOK(), p->ButtonGraphInsertEditCancel());
                p->TextBoxInsertEdit1()->setFocus();
                found = true;
            } else if (is("GraphSort")) {
                PanelGraphSortx* p = PanelGraphSort();
                frame(p, 172, 128);
                setWindowTitle(QStringLiteral("Sort X Data"));
                setUpSort();
                p->setVisible(true);
                setButtons(p->ButtonGraphSortOK(), p->ButtonGraphSortCancel());
                found = true;
            } else if (is("GraphScale")) {
                PanelGraphScalex* p = PanelGraphScale();
                frame(p, 231, 285);
                setWindowTitle(QStringLiteral("Set Scale"));
                setUpScale();
                p->setVisible(true);
                // Esc leaves the page as Cancel does, not as OK.
                setButtons(p->ButtonGraphScaleOK(), p->ButtonGraphScaleCancel());
                p->TextBoxScale(1)->setFocus();
                found = true;
            } else if (is("GraphAdjust")) {
                PanelGraphAdjustx* p = PanelGraphAdjust();
                frame(p, 225, 345);
                setWindowTitle(QStringLiteral("Adjust X Spacing"));
                p->setVisible(true);
                setButtons(p->ButtonGraphAdjustOK(), p->ButtonGraphAdjustCancel());
                p->TextBoxAdjust(1)->setFocus();
                found = true;
            } else if (is("GraphSmoothDeriv")) {
                PanelGraphSmoothDerivx* p = PanelGraphSmoothDeriv();
                frame(p, 281, 270);
                // A starting title only: setUpSmoothDeriv replaces it when the derivative is
                // wanted, so that call has to stay below this line.
                setWindowTitle(QStringLiteral("Smooth Data"));
                setUpSmoothDeriv();
                p->setVisible(true);
                setButtons(p->ButtonGraphSmoothDerivOK(), p->ButtonGraphSmoothDerivCancel());
                found = true;
            } else if (is("GraphLeast")) {
                PanelGraphLeastx* p = PanelGraphLeast();
                frame(p, 184, 138);
                setWindowTitle(QStringLiteral("Least Squares Fit"));
                setUpLeast();
                p->setVisible(true);
                setButtons(p->ButtonGraphLeastOK(), p->ButtonGraphLeastCancel());
                found = true;
            } else if (is("StartupGraphHelp")) {
                PanelStartupGraphHelpx* p = PanelStartupGraphHelp();
                setWindowTitle(QStringLiteral("Graph Digitizing"));
                frame(p, 517, 280);
                p->setVisible(true);
                setButtons(p->ButtonStartupGraphHelpOK(), p->ButtonStartupGraphHelpOK());
                found = true;
            }
        },
        [this] {
            // This lambda is called on the spot, by the parentheses after its body, to build the
            // options argument in place. Its onCancel closes the message window.
            modGlobalMethods::GuardOptions o;
            o.onCancel = [this] { CloseFormXYMessages(); };
            return o;
        }());
    // An unknown page name would otherwise leave a window without a page. When the guard returns
    // false, no close is made from here.
    if (ran && !found)
        CloseFormXYMessages();
}

// Fills the tilt page in up to three steps: the polar wording, then either the measured angle with
// a message graded by size or the notice that no tilt could be determined, and last the position
// of the angle label. In the polar case sPolarVar[12] selects the middle step: 1 means measured, 2
// means undetermined, and with another value neither runs.
void formXYMessages::setUpTilt(bool polar)
{
    PanelXYTiltx* p = PanelXYTilt();
    const QChar cr(13);
    if (polar) {
        p->LabelXYTilt2()->setText(QStringLiteral("The Input Theta vs. Measured Theta values") + cr
                                   + QStringLiteral("indicate the graph is tilted at an angle of..."));
        // Unit 2 is radians, as the angle text further down shows. A null pixmap clears the
        // picture for that unit, while degrees keep it.
        if (modSettingsXY::iXYAngleUnits == 2)
            p->PictureBoxXYTilt()->setBackdrop(QPixmap());
    }
    // A non-polar tilt always counts as measured. The exact float comparison works because small
    // whole numbers such as 1 and 2 are held exactly in a float.
    const bool measured = !polar || modGeneral::sPolarVar[12] == 1.0f;
    if (measured) {
        // The band is chosen from the angle in degrees even when the page displays radians, so the
        // grading does not depend on the chosen unit.
        const xymsg::TiltBand band = xymsg::tiltBand(modXY::sThetaDegrees);
        QColor colour;
        QString message;
        switch (band) {
        case xymsg::TiltBand::Small:
            colour = QColor(0, 0, 128);
            message = QStringLiteral("ZIDEZOZ will correct for tilted graphs");
            // The extra line about scanning is added only while a demo image is in use, that is,
            // when iXYDemoImage is above 0.
            if (modOther::iXYDemoImage > 0)
                message += cr + QStringLiteral("(graphs are rarely scanned perfectly straight)");
            break;
        case xymsg::TiltBand::Caution:
            colour = QColor(128, 0, 0);
            message = QStringLiteral("Caution!") + cr + QStringLiteral("Although ZIDEZOZ can correct for tilted graphs...")
                + cr + QStringLiteral("Large tilt angles may result in possible data distortion.");
            break;
        case xymsg::TiltBand::Warning:
            colour = QColor(255, 0, 0);
            // The last sentence depends on the graph: a polar page points to the Setup Icon step,
            // any other page to the direction of the X axis.
            message = QStringLiteral("Warning! ") + cr + QStringLiteral("Tilt Angle is extemely large!") + cr
                + (polar ? QStringLiteral("There was a probable error during the Setup Icon process.")
                         : QStringLiteral("The X Axis should be horizontal (not vertical)."));
            break;
        // None sets neither colour nor message, and the test after the switch then leaves labels,
        // pen and fonts as they were.
        case xymsg::TiltBand::None:
            break;
        }
        if (band != xymsg::TiltBand::None) {
            msgui::setTextColor(p->LabelXYTilt3(), colour);
            msgui::setTextColor(p->LabelXYTilt4(), colour);
            // The pen takes the same colour as both labels, so what is drawn with it matches the
            // severity shown in the text.
            xyTiltPen.PenColor = colour;
            const int format = modGeneral::iNumberFormat;
            // Non-polar tilt is shown in degrees whatever the angle unit. A polar tilt follows the
            // unit: 1 gives sThetaDegrees with " degrees", 2 gives sThetaRadians with " radians",
            // and another value leaves the label's text alone.
            if (!polar || modSettingsXY::iXYAngleUnits == 1)
                p->LabelXYTilt3()->setText(xycal::TiltText(modXY::sThetaDegrees, format) + QStringLiteral(" degrees"));
            else if (modSettingsXY::iXYAngleUnits == 2)
                p->LabelXYTilt3()->setText(xycal::TiltText(modXY::sThetaRadians, format) + QStringLiteral(" radians"));
            // Caution and Warning, the two bands besides Small that get this far, switch the
            // message to the size 10 system font.
            if (band != xymsg::TiltBand::Small)
                p->LabelXYTilt4()->setFont(msgui::systemFont(10));
            p->LabelXYTilt4()->setText(message);
        }
    }
    // Excludes the measured block above, since the same variable cannot be 1 and 2 at once. The
    // text set here replaces the polar heading written at the top of the method.
    if (polar && modGeneral::sPolarVar[12] == 2.0f) {
        p->LabelXYTilt2()->setFont(msgui::systemFont(9));
        // The notice has three lines, so the label is set to a height of 40 while its width is
        // kept.
        p->LabelXYTilt2()->resize(p->LabelXYTilt2()->width(), 40);
        p->LabelXYTilt2()->setText(QStringLiteral("Unable to determine if graph is tilted based on Icon ") + QChar(0x00D8)
                                   + QStringLiteral(" values.") + cr
                                   + QStringLiteral("Make sure original graph was scanned straight.") + cr
                                   + QStringLiteral("(Tilt will be assumed as zero)"));
        // With no angle there is nothing to correct, so Correct is disabled and the Ignore button
        // becomes the "Zero Tilt" choice.
        p->ButtonXYTiltCorrect()->setEnabled(false);
        p->ButtonXYTiltIgnore()->setText(QStringLiteral("Zero Tilt"));
    }
    // The angle label: centred 10 pixels left of the canvas's middle, 50 below its top.
    Canvas* c = p->PictureBoxXYTilt();
    QWidget* a = p->LabelXYTilt3();
    // Adding the canvas's own x and y puts the result in the coordinates of the canvas's parent.
    // For a canvas 300 wide at x 20 and a label 100 wide: 0.5 * 200 = 100, so the label goes to 20
    // + 100 - 10 = 110. A label wider than the canvas gives a negative offset and starts left of
    // it.
    a->move(c->x() + int(myCInt(0.5 * (c->width() - a->width()))) - 10, c->y() + 50);
}

// Writes the captions of the three choices. All of them quote the same count of new points, so the
// user sees what each choice would keep or drop.
void formXYMessages::setUpAccept()
{
    PanelXYAcceptx* p = PanelXYAccept();
    const QChar cr(13);
    // The count is the total less the earlier total: 120 points now and 100 before give "20". Both
    // are widened to 64 bits first, so the subtraction cannot overflow a narrower type.
    auto n = [this] { return myCStr(qint64(modXY::iXYNum) - qint64(modXY::iXYNumOld)); };
    p->LabelXYAccept1()->setText(QStringLiteral("Accept These ") + n() + QStringLiteral(" Data Points") + cr
                                 + QStringLiteral("and Return to Digitizing Screen..."));
    p->LabelXYAccept2()->setText(QStringLiteral("Accept These ") + n() + QStringLiteral(" Data Points") + cr
                                 + QStringLiteral("and Go To Graphing Screen..."));
    p->LabelXYAccept3()->setText(QStringLiteral("Do Not Accept These ") + n() + QStringLiteral(" Data Points") + cr
                                 + QStringLiteral("and Return to Digitizing Screen..."));
}

// Shared by the insert and edit pages, which differ only in the title passed in. An insert mode
// other than 1 or 2 leaves the radio buttons as they are.
void formXYMessages::setUpInsertEdit(const QString& title)
{
    PanelGraphInsertEditx* p = PanelGraphInsertEdit();
    p->LabelGraphInsertEditTitle()->setText(title);
    if (modSettingsGraph::iGraphInsertMode == 1)
        p->RadioButtonGraphInsertEdit1()->setChecked(true);
    if (modSettingsGraph::iGraphInsertMode == 2)
        p->RadioButtonGraphInsertEdit2()->setChecked(true);
}

// Selects the radio button whose number equals iGraphScaleType.
void formXYMessages::setUpScale()
{
    // Types 1 to 4 map straight to buttons 1 to 4. A value outside that range checks nothing and
    // leaves the present selection standing.
    for (int k = 1; k <= 4; ++k)
        if (modGraph::iGraphScaleType == k)
            PanelGraphScale()->RadioButtonGraphScale(k)->setChecked(true);
}

// Direction 1 selects the first button and 2 the second; another value changes nothing.
void formXYMessages::setUpSort()
{
    if (modGraph::iGraphDirectionX == 1)
        PanelGraphSort()->RadioButtonGraphSort1()->setChecked(true);
    if (modGraph::iGraphDirectionX == 2)
        PanelGraphSort()->RadioButtonGraphSort2()->setChecked(true);
}

// Gives the window and the panel heading the title of the operation in cSmoothChoice. With any
// other choice the heading is untouched and the window keeps the title ShowXYMessage gave it.
void formXYMessages::setUpSmoothDeriv()
{
    if (modGraph::cSmoothChoice == QLatin1String("Smooth")) {
        setWindowTitle(QStringLiteral("Smooth Data"));
        PanelGraphSmoothDeriv()->LabelGraphSmoothDerivTitle()->setText(QStringLiteral("Smooth Data"));
    }
    if (modGraph::cSmoothChoice == QLatin1String("Derivative")) {
        setWindowTitle(QStringLiteral("Derivative Data"));
        PanelGraphSmoothDeriv()->LabelGraphSmoothDerivTitle()->setText(QStringLiteral("Derivative Data"));
    }
}

// Selects the radio button for the current fit. The stored value counts from 0 and the buttons
// from 1.
void formXYMessages::setUpLeast()
{
    // The shift by one is made in the test: a stored fit of 0 checks button 1 and a fit of 2
    // checks button 3. Values outside 0 to 2 leave the selection alone.
    for (int k = 1; k <= 3; ++k)
        if (modGraph::iGraphLeastFit == k - 1)
            PanelGraphLeast()->RadioButtonGraphLeast(k)->setChecked(true);
}
