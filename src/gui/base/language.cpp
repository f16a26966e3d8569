/*
 * Holds the chosen language and at most one installed QTranslator each for the game's catalogue
 * and Qt's own texts, swapping both whenever setLanguage runs. It also picks the starting language
 * from environment variables and translates the rules' texts in their own context.
 */
#include "base/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cctype>

#include "platform/texts.h"

namespace hibari {

namespace {

// Japanese until setLanguage is called.
Language current = Language::Japanese;

// The catalogue of ours and Qt's own that are installed now.
QTranslator* ours = nullptr;
QTranslator* qts = nullptr;

// The old translator is uninstalled and deleted before the next is installed, so each slot holds
// at most one; passing null just empties the slot.
void replace(QTranslator*& installed, QTranslator* next) {
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  installed = next;
  if (installed) QCoreApplication::installTranslator(installed);
}

QTranslator* loaded(const QString& file) {
  auto* t = new QTranslator(qApp);
  // A catalogue that fails to load still yields an installed, empty translator, so texts stay in
  // Japanese after the warning.
  if (!t->load(file)) qWarning("hibari2: the catalogue %s is missing", qPrintable(file));
  return t;
}

}  // namespace

std::optional<Language> languageNamed(std::string_view name) {
  if (name == "en") return Language::English;
  if (name == "ja") return Language::Japanese;
  if (name == "pseudo") return Language::Pseudo;
  return std::nullopt;
}

bool localeNamesEnglish(std::string_view value) {
  // "en_GB:ja" is cut to "en_GB"; a value without ':' is kept whole.
  value = value.substr(0, value.find(':'));  // LANGUAGE lists several
  if (value.size() < 2 || std::tolower(static_cast<unsigned char>(value[0])) != 'e' ||
      std::tolower(static_cast<unsigned char>(value[1])) != 'n')
    return false;
  // The third character must be a separator, so "en-US" counts as English but "eng" does not.
  return value.size() == 2 || value[2] == '_' || value[2] == '.' || value[2] == '@' ||
         value[2] == '-';
}

Language desktopLanguage(const std::function<const char*(const char*)>& getenv) {
  // A HIBARI_LANG that names no language is ignored, and the locale variables decide.
  if (const char* chosen = getenv("HIBARI_LANG"))
    if (auto l = languageNamed(chosen)) return *l;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    // The first variable that is set and not empty decides even when it is not English: with
    // LANGUAGE=ja_JP and LANG=en_US the result is Japanese.
    if (value && *value) return localeNamesEnglish(value) ? Language::English : Language::Japanese;
  }
  return Language::Japanese;
}

void setLanguage(Language language) {
  current = language;
  switch (language) {
    case Language::Japanese: {
      replace(ours, nullptr);
      // Qt's own buttons and file dialogs speak the game's language.
      auto* t = new QTranslator(qApp);
      (void)t->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
      replace(qts, t);
      QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
      break;
    }
    case Language::English:
    case Language::Pseudo:
      replace(qts, nullptr);
      replace(ours,
              loaded(language == Language::English ? QStringLiteral(":/i18n/hibari2_en.qm")
                                                   : QStringLiteral(":/i18n/hibari2_pseudo.qm")));
      QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
      break;
  }
}

Language language() {
  return current;
}

QString ruleText(std::string_view text) {
  const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
  // Texts are looked up under kRulesContext; text the catalogue lacks comes back unchanged.
  return QCoreApplication::translate(kRulesContext, source.constData());
}

bool hasJapanese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    const char16_t u = c.unicode();
    // The ranges cover CJK punctuation, hiragana and katakana; the unified ideographs; and the
    // half-width and full-width forms.
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
  });
}

}  // namespace hibari
