/*
 * Filters the drag events of a list's viewport and answers them in place of the view. Enter, move
 * and drop all use LocalPaths, so a drag is accepted by the same test as the drop that ends it.
 */
#include "DropTarget.h"

#include "platform/PathCodec.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

QStringList LocalPaths(const QMimeData* mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        // The path's bytes as the address carries them, so that any file name arrives whole.
        if (url.isLocalFile())
            paths.append(platform::DecodePath(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())));
    }
    return paths;
}

} // namespace

// The view is the parent and so deletes this object with itself.
DropTarget::DropTarget(QAbstractItemView* view) : QObject(view)
{
    view->setAcceptDrops(true);
    view->viewport()->setAcceptDrops(true);
    // An item view gets its drag events on the viewport, so the filter goes there.
    view->viewport()->installEventFilter(this);
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    // Enter and move events both derive from QDropEvent, so one cast serves the two.
    case QEvent::DragMove: {
        // The view's own handling would refuse: its model takes no drops.
        auto* drag = static_cast<QDropEvent*>(event);
        if (LocalPaths(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = LocalPaths(drop->mimeData());
        // URLs that are not local are left out, so a mixed drop still delivers its local paths.
        if (paths.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        Q_EMIT dropped(paths);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
