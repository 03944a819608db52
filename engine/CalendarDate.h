#pragma once

namespace tarvoline {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    // The date days later (earlier for a negative count), by the proleptic Gregorian calendar.
    CalendarDate shifted(int days) const;
};

}  // namespace tarvoline
