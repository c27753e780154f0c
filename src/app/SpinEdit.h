#pragma once

#include <QSpinBox>

// A spin box whose value is its text read as a whole number: a text that is not a number
// reads as 1, and while the user types an out-of-range number is read as typed. The arrows
// and leaving the box bring the value back into range.
class SpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The value the naming scheme uses.
    [[nodiscard]] int Value() const;

    void stepBy(int steps) override;

Q_SIGNALS:
    void Change(); // every change of the text, typed or set by the program

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void NoteText();

    QString noted_; // the text of the last Change
};

// The spin box reading rule: a decimal 32-bit whole number with an optional sign, else 1.
[[nodiscard]] int ReadSpinText(const QString& text);
