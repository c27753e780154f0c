/*
 * Points TZ at the system's zone file unless TZ is already set.
 */
#include "TimeZone.h"

#include <QByteArray>

namespace platform {

void ReadTimeZoneOnce()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
}

} // namespace platform
