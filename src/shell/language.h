#pragma once

// The language a player reads the game in. The rules write their texts in
// Japanese; in English every text is looked up in the catalogue (the Japanese
// text is its source) where Qt shows it: window captions, labels, buttons,
// menus, message boxes. Japanese leaves everything exactly as it is.

#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QWidget;

namespace hibari {

enum class Language { Japanese, English };

// "en" or "ja", as --lang takes them; nothing for any other word.
std::optional<Language> languageNamed(std::string_view name);

// Whether a locale name (from LANGUAGE, LC_ALL, LC_MESSAGES or LANG) names
// English: "en", "en_US.UTF-8", "en@quot", "en_GB:ja" (the first of a list).
bool localeNamesEnglish(std::string_view value);

// The desktop's message locale: the first of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides; English when it names English,
// Japanese for C, POSIX, Japanese and every other language.
Language desktopLanguage(const std::function<const char*(const char*)>& getenv);

// Switches the running application's language: the game's catalogue, Qt's own
// texts (message box buttons, file dialogs) and the translation of every
// window as it is shown. Needs a QApplication.
void setLanguage(Language language);
Language language();

// The text as the player reads it: in Japanese the text itself; in English its
// entry in the catalogue for the window named `window` (a window's object
// name such as "Form2"), else the general entry, else an entry that is a
// pattern whose numbers and names are filled in (the frame's caption). A text
// the catalogue lacks stays as it is.
QString translated(const QString& text, const QString& window = {});

// Whether a text holds a Japanese character (kana, kanji, full-width forms).
bool hasJapanese(const QString& text);

// The texts composed by the rules from pieces: each is in the catalogue with
// %1, %2, … where the numbers go.
const std::vector<QString>& textPatterns();

// Translates the texts of one widget and fits them to it (in English only):
// what happens to every widget as it is shown. Public for the tests.
void translateWidget(QWidget* w);

}  // namespace hibari
