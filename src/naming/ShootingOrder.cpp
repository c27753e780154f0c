/*
 * Reads the date of each picture, then sorts indices instead of the paths themselves, so the
 * caller can apply the order to its own rows.
 */
#include "ShootingOrder.h"

#include "PictureDate.h"
#include "platform/FolderLooks.h"

#include <algorithm>
#include <numeric>

QVector<int> ChronologicalOrder(const QVector<std::optional<QDateTime>>& dates)
{
    QVector<int> order(dates.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto& x = dates.at(a);
        const auto& y = dates.at(b);
        // Two unknown dates count as equal, as a sort needs: unknown, 10:00, 09:00 gives 2, 1, 0.
        if (!x || !y)
            return x.has_value() && !y.has_value();
        return *x < *y;
    });
    return order;
}

std::optional<QVector<int>> ShootingOrder(const QStringList& paths,
                                          const std::function<bool(int)>& goOn, qint64 clockOffset)
{
    QVector<std::optional<QDateTime>> dates;
    dates.reserve(paths.size());
    platform::FolderLooks looks;
    for (const QString& path : paths) {
        dates.append(ReadPictureFacts(path, clockOffset, &looks).Taken);
        // Asked after the last file too, so a late false still gives no order.
        if (!goOn(int(dates.size())))
            return std::nullopt;
    }
    return ChronologicalOrder(dates);
}
