#pragma once

// The language a player reads the game in. Every text is written in Japanese
// where it is composed and translated there: the windows by
// QCoreApplication::translate, the rules' texts (marked by HIBARI_TR_NOOP)
// through ruleText as a window shows them. The catalogues are made by
// lupdate (tools/dev translations); the pseudo-language's is made from the
// English one at build time. Japanese installs no catalogue of ours.

#include <QString>
#include <functional>
#include <optional>
#include <string_view>

namespace hibari {

enum class Language { Japanese, English, Pseudo };

// "en", "ja" or "pseudo", as --lang and HIBARI_LANG take them; nothing for any
// other word.
std::optional<Language> languageNamed(std::string_view name);

// Whether a locale name (from LANGUAGE, LC_ALL, LC_MESSAGES or LANG) names
// English: "en", "en_US.UTF-8", "en@quot", "en_GB:ja" (the first of a list).
bool localeNamesEnglish(std::string_view value);

// The language the game starts in: HIBARI_LANG when it names one, else the
// desktop's message locale: the first of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides; English when it names English,
// Japanese for C, POSIX, Japanese and every other language.
Language desktopLanguage(const std::function<const char*(const char*)>& getenv);

// Installs the language's catalogue and Qt's own texts (message box buttons,
// file dialogs). Called before the first window is made: texts are
// translated when they are set.
void setLanguage(Language language);
Language language();

// A text the rules wrote (Japanese, marked where it is written), as the
// player reads it; a text the catalogue lacks (a number, a name from a save)
// stays as it is.
QString ruleText(std::string_view text);

// Whether a text holds a Japanese character (kana, kanji, full-width forms).
bool hasJapanese(const QString& text);

}  // namespace hibari
