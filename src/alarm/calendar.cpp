// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/calendar.h"

namespace dorvane {

// Gregorian month lengths: February has 29 days in years divisible by 4 but not by 100, or by 400,
// so 2000 has 29 and 2100 has 28; an unknown month gives 0.
int daysInMonth(int month, int year) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 29 : 28;
        default:
            return 0;
    }
}

// A month outside 1 to 12 has length 0, so every day in it is invalid.
bool validDay(int year, int month, int day) {
    return day >= 1 && day <= daysInMonth(month, year);
}

}  // namespace dorvane
