#pragma once

// Texts the player reads are written in Japanese where the rules compose them
// and cross the platform boundary as they are; the windows translate them in
// the context kRulesContext as they show them. The mark does nothing to the
// text: it tells Qt's lupdate (which reads it as QT_TRANSLATE_NOOP, see
// tools/dev translations) to list the text in the catalogue.
#define HIBARI_TR_NOOP(context, text) text

namespace hibari {

// The catalogue's context of every text the rules write.
inline constexpr char kRulesContext[] = "hibari";

}  // namespace hibari
