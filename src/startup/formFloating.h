// formFloating: the floating sample-image tutorial window.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "common/CheckedConversions.h"

class QLabel;
class QTimer;
class Canvas;

class formFloating : public QWidget, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created hidden on first use.
    static formFloating* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;
    // "XY" or "Gel": the work window the tutorial guides, fixed when the window is made.
    QString cTutorialType;
    // The current step ("GelMainMessage", a setup icon's name such as "Color", ...).
    QString cTutorialAction;

    QLabel* LabelDemoTutorial() const { return labelDemoTutorial_; }
    Canvas* ButtonTutorialShowMe() const { return buttonShowMe_; }
    Canvas* ButtonTutorialShowMeAll() const { return buttonShowMeAll_; }
    QTimer* TimerShowSetup() const { return timerShowSetup_; }

    // Beside a setup page: the text lowered 8 pixels and emptied, no Show Me buttons,
    // the given title, shown.
    void ShowBesideSetupPage(const QString& title);

    bool ButtonTutorialShowMe_MouseDown(Canvas* sender, int x, int y);
    bool ButtonTutorialShowMeAll_MouseDown(Canvas* sender, int x, int y);
    // Brings the open setup window back in front after a setup-page text.
    void TimerShowSetup_Action();

    // The tutorial's steps for the digitizing window: "" asks for the next setup
    // icon to place, "XYDigitize" and "XYSave" for the later steps.
    void ShowTutorialMessageXY(const QString& step);
    // The tutorial's steps for the gel window ("GelMainMessage", ...).
    void ShowTutorialMessageGel(const QString& step);
    // Points the digitizing window's guide arrow at a setup icon, dy points lower.
    void ShowDemoArrowXY(QWidget* icon, int dy);
    // Restores the arrow pointer and closes the open tutorial window (creates none).
    static void CloseFormFloating();

    // The tutorial's own conversions: the same values as every window's, but an
    // error is left to the calling routine's handler instead of its own message.
    static qint64 myCInt(const QVariant& v);
    static float myCSng(const QVariant& v);
    // Which Show Me buttons fit the current step.
    void TestButtonShowMeXY();
    void TestButtonShowMeGel();
    // The steps shown so far, in order.
    QStringList cStepsShownXY, cStepsShownGel;

    // The Show Me move on a sample graph: where the icon stands, where its hot spot lands
    // (picture points; an end of 0 is no target) and the icon that moves.
    qint64 iTutorialBeginX = 0, iTutorialBeginY = 0, iTutorialEndX = 0, iTutorialEndY = 0;
    QPointer<QWidget> IconSender;
    QPoint IconPointHotSpot, IconPointMouseShift;
    // Milliseconds each Show Me step pauses; tests and benchmarks set 0.
    static inline int iShowMePauseMs = 10;
    // Steps of a move over distance points: two points a step, at least 150.
    static qint64 ShowMeSteps(double distance);

    void DoTutorialActionXY();
    void FindTutorialActionLocationsXY();
    void MoveSetupIconActionXY();
    // Box n (from 1) of the open sample gel in picture points; all 0: no box.
    void FindTutorialActionLocationsGel(int n);
    // Draws box n (1 to 4) of the Show Me on a sample gel: the demonstration pointer
    // travels from the begin corner to the end corner, its tutorial rectangle growing behind it.
    void MoveSetupIconActionGel(int box);
    // Hides the gel's demonstration pointer and the four tutorial rectangles.
    static void HideGelShowMeDrawing(class formGel* g);
    // Steps a Show Me box takes on a sample gel, whatever its size; 0: not a sample gel.
    static qint64 GelShowMeBoxSteps(int sample);
    // How far step i of a move with per-step increments (dx, dy) has come from its start,
    // each rounded on its own, so the last step lands on the end exactly.
    static QPoint ShowMeStepOffset(qint64 i, double dx, double dy);

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    explicit formFloating(QWidget* parent = nullptr);
    void Event_Open();
    void DoTutorialActionGel();
    // Runs body under the tutorial's error handler: "formTutorial: <routine>", and
    // Cancel closes the tutorial window.
    template <class F>
    void guarded(const char* routine, F&& body);
    void ShowTutorialStepXY(const QString& step);
    // Once a run, offers the standard 1x view before the first Show Me.
    void AskForStandardView();
    static void StoreShowMePlacement(class formXY* w, const QString& step, int sample);
    // The pause between two Show Me steps, in which the event loop runs.
    static void ShowMePause();
    void ShowTutorialStepGel(const QString& step);

    QLabel* labelDemoTutorial_ = nullptr;
    Canvas* buttonShowMe_ = nullptr;
    Canvas* buttonShowMeAll_ = nullptr;
    QTimer* timerShowSetup_ = nullptr;
    static inline QPointer<formFloating> s_instance;
};
