#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

// The order of `dates` from the earliest, ties keeping their given order; an unknown date
// goes after every known one. Entry i of the result is the index of the i-th in that order.
[[nodiscard]] QVector<int> ChronologicalOrder(const QVector<std::optional<QDateTime>>& dates);

// The shooting order of the pictures at `paths` (see PictureDateTime), their dates read one
// file at a time, `clockOffset` seconds added to each capture time. `goOn(done)` is called after
// each file; when it returns false the reading stops and there is no order.
[[nodiscard]] std::optional<QVector<int>> ShootingOrder(const QStringList& paths,
                                                        const std::function<bool(int)>& goOn,
                                                        qint64 clockOffset = 0);
