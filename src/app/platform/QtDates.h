#pragma once

#include <QDate>
#include <QDateTime>

#include "base/DateTime.h"

namespace tarnevo {

// Conversions between the plan's date-times and Qt's, through the civil date and time.
inline QDateTime ToQDateTime(const CDateTime& d) {
    CCivilDateTime c;
    if (!d.ToCivil(c)) return QDateTime();
    return QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second));
}

inline CDateTime FromQDateTime(const QDateTime& d) {
    if (!d.isValid()) return CDateTime(0.0, EDateStatus::Invalid);
    return CDateTime::FromCivil(d.date().year(), d.date().month(), d.date().day(),
                                d.time().hour(), d.time().minute(), d.time().second());
}

}  // namespace tarnevo
