// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "platform/linux/paths.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Owned here rather than by the application object, so tests can take them
// out again; they live as long as the program.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool install(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    installed().push_back(std::move(translator));
    return true;
}

}  // namespace

QString translationsFolder() {
    return installedDataFolder() + u"/translations"_s;
}

QStringList userLanguages() {
    return QLocale::system().uiLanguages();
}

namespace {

bool isEnglish(const QString& language) {
    return language == u"en"_s || language == u"C"_s || language.isEmpty();
}

}  // namespace

bool englishFirst(const QStringList& languages) {
    return languages.isEmpty() ||
           isEnglish(QString(languages.first()).replace(u'-', u'_').section(u'_', 0, 0));
}

QString installTranslations(const QStringList& languages, const QString& folder) {
    for (const QString& entry : languages) {
        // "de-DE" names "de_DE"; a region of its own first, then the language.
        const QString name = QString(entry).replace(u'-', u'_');
        const QString language = name.section(u'_', 0, 0);
        if (isEnglish(language)) {
            return {};
        }
        for (const QString& candidate : {name, language}) {
            const QString file = folder + u"/dorvane_"_s + candidate + u".qm"_s;
            if (QFileInfo::exists(file) && install(file)) {
                // Qt's own texts (the file chooser's, the standard buttons')
                // where the system has them; ours stand without them.
                const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
                if (!install(qt + u"/qtbase_"_s + candidate + u".qm"_s)) {
                    install(qt + u"/qtbase_"_s + language + u".qm"_s);
                }
                return candidate;
            }
        }
    }
    return {};
}

void removeTranslations() {
    for (const auto& translator : installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed().clear();
}

}  // namespace dorvane
