// Digitizer options page: layout per mode, range checks, help codes and titles as plain data.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

namespace XYSetupOptionRules {

// Where a group box of the options page stands in one digitizing mode.
struct GroupPlace {
    const char* group;  // group box name
    int left;
    int top;
    int tabIndex;
};

// Groups shown in mode 1..10, in the order they are placed (their tab order);
// empty for any other mode value.
std::vector<GroupPlace> layoutForMode(int mode);
// Page height by mode (0 outside 1..10).
int panelHeight(int mode);
// Top of OK, Cancel and Default by mode (their creation top 500 outside 1..10).
int frameButtonsTop(int mode);
inline constexpr int kPanelWidth = 578;
inline constexpr int kOKLeft = 306;
inline constexpr int kCancelLeft = 395;
inline constexpr int kDefaultLeft = 484;

// "Graph Digitizing Options  [Standard Line]" and the sample-image suffix.
QString optionsTitle(int mode, int demoImage);
// "[Standard Line]" .. "[Polar Digitizing Tablet]"; empty outside 1..10.
QString modeName(int mode);

// Help page code of a help control by its name; empty when none.
QString helpPageFor(const QString& controlName);

// The OK test of a range box: numeric, and its rounded value within lo..hi.
// numeric: the platform's numeric test of the text; value: myCInt of the text.
bool okRangeAccepts(bool numeric, qint64 value, qint64 lo, qint64 hi);

// The live filter of the two filtered range boxes: true when the text is refused.
// numeric: numeric test; asInt: myCInt; asSingle: myCSng of the text.
bool liveFilterRejects(int textLength, int minLength, bool numeric, qint64 asInt, float asSingle,
                       qint64 lo, qint64 hi);

// The symbol/vertical search window bound: half the smaller image side, rounded
// as myCInt rounds. halfWidth and halfHeight are myCInt of width*0.5, height*0.5.
struct WindowBound {
    qint64 halfWidth;
    qint64 halfHeight;
    // The bound named in the message.
    qint64 named(int imageWidth, int imageHeight) const
    {
        return imageHeight <= imageWidth ? halfHeight : halfWidth;
    }
    bool accepts(qint64 v) const { return v >= 1 && v <= halfWidth && v <= halfHeight; }
};

// What a click on colour type 1..3 asks of a new image of colour type imageType.
struct ColorTypePrompt {
    enum class Kind {
        Apply,           // no message: the colour type is taken
        Question,        // Yes requests the conversion and takes it, No takes it back
        NoticeTakeBack,  // the image cannot be converted: the stored type stays
        NoticeApply,     // the image cannot be converted, but the choice stands
    };
    Kind kind = Kind::Apply;
    QString text;   // both texts joined by an empty line
    QString title;
    int code = 0;   // message code: 36 question, 48 notice
};
ColorTypePrompt colorTypePrompt(int clicked, int imageType);

// What choosing the Line Intensity filter asks of a new image; kind Apply takes
// the filter silently, Question takes it on Yes, NoticeTakeBack always refuses it.
ColorTypePrompt lineIntensityPrompt(int imageType);

// Two or three message texts with an empty line between them.
QString joinTexts(std::initializer_list<const char*> parts);

// Start of a cyclic or contour follow: side and direction for iXYCyclicMode 1..4.
struct SideDirection {
    int side;
    int direction;
};
bool cyclicStart(int cyclicMode, SideDirection& out);

} // namespace XYSetupOptionRules
