// The page panels of the page window: each shows a backdrop picture; the About
// and Customer panels also carry hidden labels. Presses and keys on a panel are
// left to the window.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// A panel or picture area that paints one picture from its top-left corner and
// is otherwise transparent.
class SplashPicture : public QWidget {
    Q_OBJECT
public:
    explicit SplashPicture(QWidget* parent = nullptr);
    void setBackdrop(const QPixmap& picture);
    const QPixmap& backdrop() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

// The settings every page panel class applies when it is created.
class SplashPagePanel : public SplashPicture {
    Q_OBJECT
public:
    explicit SplashPagePanel(QWidget* parent = nullptr);
};

class PanelSplashAboutx : public SplashPagePanel {
    Q_OBJECT
public:
    explicit PanelSplashAboutx(QWidget* parent = nullptr);
    QLabel* LabelSplashAbout1() const;
    QLabel* LabelSplashAbout2() const;
    QLabel* LabelSplashAbout3() const;
};

class PanelSplashCustx : public SplashPagePanel {
    Q_OBJECT
public:
    explicit PanelSplashCustx(QWidget* parent = nullptr);
    QLabel* LabelSplashCust1() const;
};

#define ZZ_PLAIN_SPLASH_PANEL(name)                                              \
    class name : public SplashPagePanel {                                        \
        Q_OBJECT                                                                 \
    public:                                                                      \
        explicit name(QWidget* parent = nullptr) : SplashPagePanel(parent) {}    \
    };

ZZ_PLAIN_SPLASH_PANEL(PanelSplashHelpx)
ZZ_PLAIN_SPLASH_PANEL(PanelSplashOtherx)
ZZ_PLAIN_SPLASH_PANEL(PanelSplashScanx)
ZZ_PLAIN_SPLASH_PANEL(PanelSplashAdjustx)
ZZ_PLAIN_SPLASH_PANEL(PanelSplashGelRotatex)
#undef ZZ_PLAIN_SPLASH_PANEL
