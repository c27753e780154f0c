#pragma once

#include <QString>

// Gives a control its designed name as objectName, so tests and tools find it by that name.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
