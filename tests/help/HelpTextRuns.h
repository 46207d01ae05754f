// The lengths of the carriage-return runs of a help text, first gap first.
#pragma once

#include <QString>
#include <vector>

inline std::vector<int> runs(const QString& text)
{
    std::vector<int> out;
    int n = 0;
    for (QChar c : text) {
        if (c == QChar(13)) {
            ++n;
        } else if (n) {
            out.push_back(n);
            n = 0;
        }
    }
    if (n)
        out.push_back(n);
    return out;
}
