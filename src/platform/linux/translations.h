// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace dorvane {

// The folder of Dorvane's compiled catalogues (dorvane_<language>.qm),
// beside the other installed data. Needs the application object.
QString translationsFolder();

// Installs Dorvane's catalogue, and Qt's own for its standard dialogs, for
// the first of `languages` (the user's, most wanted first, as
// QLocale::uiLanguages() lists them) that Dorvane speaks. English is the
// texts' own language: it ends the search without loading anything, as
// does "C". Returns the language installed ("de", "fr_CA"), or "" for
// English. Needs the application object.
QString installTranslations(const QStringList& languages, const QString& folder);

// The user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QStringList userLanguages();

// Whether the first of `languages` is English (or "C", or there is none):
// then no catalogue is wanted and nothing need be looked for.
bool englishFirst(const QStringList& languages);

// Takes out what installTranslations put in (tests switch languages).
void removeTranslations();

}  // namespace dorvane
