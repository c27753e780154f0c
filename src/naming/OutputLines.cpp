#include "OutputLines.h"

#include "PictureDate.h"
#include "catalogue/PathHelpers.h"

OutputLines BuildOutputLines(const QVector<QueueRow>& rows, const NamingScheme& scheme,
                             bool copyMode, const QString& outputFolder,
                             const std::function<bool(int done)>& step)
{
    OutputLines out;
    out.Lines.reserve(rows.size());
    out.DateMissing.reserve(rows.size());
    out.FileDate.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QueueRow& row = rows.at(i);
        QString date;
        bool dateMissing = false;
        bool fileDate = false;
        if (scheme.AddDate) {
            const std::optional<QString> found = PictureDate(row.SourcePath, &fileDate);
            dateMissing = !found;
            if (found)
                date = *found;
            else
                out.Log.append(QStringLiteral("Cannot read date:") + row.SourcePath);
        }
        out.DateMissing.append(dateMissing);
        out.FileDate.append(fileDate && !dateMissing);
        const QString& folder = copyMode ? outputFolder : row.Columns.Directory;
        out.Lines.append(folder + NameStem(scheme, date, i + 1) + QLatin1Char('.') +
                         ExtOfName(row.Columns.Name));
        if (step && !step(i + 1) && i + 1 < rows.size()) {
            out.Complete = false;
            break;
        }
    }
    return out;
}
