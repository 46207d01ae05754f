// NumberedControls: an options page's controls by creation number, each placed from a
// design table and reached by its name through a checked accessor.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "common/Errors.h"

// An options page's controls by creation number 1..N. owner names the panel in the error
// of a missing control.
template <int N>
class NumberedControls {
public:
    // Control by creation number 1..N (nullptr outside).
    QWidget* controlAt(int number) const
    {
        if (number < 1 || number > N)
            return nullptr;
        return m_controls[static_cast<size_t>(number)];
    }

protected:
    explicit NumberedControls(const char* owner) : m_owner(owner) {}

    QWidget* checkedControl(int no) const
    {
        QWidget* w = controlAt(no);
        if (!w)
            throw zerr::NilObjectException(std::string(m_owner) + ": control not created");
        return w;
    }
    template <class T>
    T* control(int no) const
    {
        return static_cast<T*>(checkedControl(no));
    }

    // Names and stores control no and places it as designed. The design (a table in creation
    // order with name, parentNo, left, top, width, height) is in panel coordinates; a member
    // of a group box sits relative to it.
    template <class Design>
    void placeControl(int no, QWidget* w, const Design* design)
    {
        const Design& s = design[no - 1];
        w->setObjectName(QString::fromLatin1(s.name));
        m_controls[static_cast<size_t>(no)] = w;
        QPoint origin(0, 0);
        if (s.parentNo) {
            const Design& ps = design[s.parentNo - 1];
            origin = QPoint(ps.left, ps.top);
        }
        w->setGeometry(s.left - origin.x(), s.top - origin.y(), s.width, s.height);
    }

    // The controls 1..N in creation order.
    std::vector<QWidget*> allControls() const { return {m_controls.begin() + 1, m_controls.end()}; }

    std::array<QWidget*, N + 1> m_controls{};

private:
    const char* m_owner;
};

// The accessor of one control, bearing its name, for a panel's control list; a missing
// control throws.
#define NUMBERED_CONTROL_ACCESSOR(no, Type, Name) \
    Type* Name() const { return control<Type>(no); }
