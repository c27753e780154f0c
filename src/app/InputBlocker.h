#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// While one lives, the user's mouse, key, wheel and touch input to the application is dropped,
// not kept for later, so nothing clicked or typed during long work acts after it. Only the
// widget left open takes input, and Escape does what it is given to do. Input still waiting
// when the blocker ends is dropped then.
class InputBlocker : public QObject
{
public:
    explicit InputBlocker(QWidget* open = nullptr, std::function<void()> onEscape = {});
    ~InputBlocker() override;
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> open_;
    std::function<void()> onEscape_;
};
