#include "SpinEdit.h"

#include <QLineEdit>

int ReadSpinText(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 1;
}

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent), noted_(lineEdit()->text())
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::NoteText);
    // setValue() writes the text with the line edit's signals blocked; the value's signal
    // still tells.
    connect(this, &QSpinBox::valueChanged, this, &SpinEdit::NoteText);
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
    // With the value unchanged, setValue() may still have rewritten an out-of-range text.
    NoteText();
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

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Qt judges by the clamped value; a typed value outside the range must still step into it.
    if (isReadOnly())
        return StepNone;
    const int typed = Value();
    StepEnabled enabled = StepNone;
    if (typed != maximum())
        enabled |= StepUpEnabled;
    if (typed != minimum())
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    const int clamped = std::clamp(Value(), minimum(), maximum());
    if (lineEdit()->text() != QString::number(clamped))
        lineEdit()->setText(QString::number(clamped));
    setValue(clamped);
    QSpinBox::focusOutEvent(event);
}

void SpinEdit::NoteText()
{
    const QString text = lineEdit()->text();
    if (text == noted_)
        return;
    noted_ = text;
    Q_EMIT Change();
}
