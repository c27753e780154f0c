#pragma once

#include <QFont>
#include <QSize>

// The window's font: the designed 11-pixel font while the desktop's font is no larger than the
// toolkit's default, else the desktop's own.
[[nodiscard]] QFont WindowFont(const QFont& desktop);

// The designed pixel sizes, grown with the window font's height over the designed 11 pixels,
// so that a larger font gets room in proportion. Never shrinks them.
class DesignScale
{
public:
    explicit DesignScale(const QFont& font);
    DesignScale() = default;

    [[nodiscard]] int operator()(int designed) const;
    [[nodiscard]] QSize operator()(QSize designed) const;
    [[nodiscard]] double factor() const { return factor_; }

private:
    double factor_ = 1.0;
};
