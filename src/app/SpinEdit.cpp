#include "SpinEdit.h"

#include <QLineEdit>

int ReadSpinText(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 1;
}

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::Change);
}

int SpinEdit::Value() const
{
    return ReadSpinText(lineEdit()->text());
}

void SpinEdit::stepBy(int steps)
{
    const qint64 next = qint64(Value()) + steps;
    setValue(int(std::clamp<qint64>(next, minimum(), maximum())));
    lineEdit()->setText(QString::number(value()));
}

QValidator::State SpinEdit::validate(QString&, int&) const
{
    // Any text may stand while the user types; the reading rule gives it its value.
    return QValidator::Acceptable;
}

int SpinEdit::valueFromText(const QString& text) const
{
    return std::clamp(ReadSpinText(text), minimum(), maximum());
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    const int clamped = std::clamp(Value(), minimum(), maximum());
    if (lineEdit()->text() != QString::number(clamped))
        lineEdit()->setText(QString::number(clamped));
    setValue(clamped);
    QSpinBox::focusOutEvent(event);
}
