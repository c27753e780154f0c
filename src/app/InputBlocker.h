#pragma once

#include <QObject>

// While one lives, the user's mouse, key, wheel and touch input to the whole application is
// dropped, not kept for later, so nothing clicked or typed during a long pass acts after it.
// Input still waiting when the outermost blocker ends is dropped then. Blockers nest.
class InputBlocker : public QObject
{
public:
    InputBlocker();
    ~InputBlocker() override;
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

    // True while a blocker lives: a long pass is in progress.
    [[nodiscard]] static bool active();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
