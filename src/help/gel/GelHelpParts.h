// Inside the gel help's content: the topic groups, each answering for its own
// codes (nullopt for any other), and a small builder for pages.
#pragma once

#include "help/gel/GelHelpContent.h"

namespace gelhelp::parts {

std::optional<PageFill> BoxTopic(const QString& code, const Words& w);       // drawing and editing the boxes
std::optional<PageFill> DensityTopic(const QString& code, const Words& w);   // the profile, peaks, analysis advice
std::optional<PageFill> CommandTopic(const QString& code, const Words& w);   // box commands of the Options menu
std::optional<PageFill> ViewFileTopic(const QString& code, const Words& w);  // view, colours and files
std::optional<PageFill> ResultsTopic(const QString& code, const Words& w);   // the results stage

// A topic page: picture, title and text.
inline PageFill Topic(std::optional<QString> picture, std::optional<QString> title, std::optional<QString> text)
{
    PageFill f;
    f.picture = std::move(picture);
    f.title = std::move(title);
    f.text = std::move(text);
    return f;
}

// The picture of a topic that shows one picture per mode: nullopt (left as it
// is) outside modes 1 to 3.
std::optional<QString> ByMode(int scanMode, const char* lanes, const char* segments, const char* dotBlots);

} // namespace gelhelp::parts
