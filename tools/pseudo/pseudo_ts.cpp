// Makes the pseudo-language's catalogue from the English one: every text
// bracketed, about 40 % longer and with its letters accented, so a window
// test sees at once a text that is not translated (no brackets) or does not
// fit (the longer text runs over). Placeholders (%1), mnemonics (&S), line
// breaks and blanks stay as they are.
//
//   pseudo_ts IN.ts OUT.ts

#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

QString accented(QChar c) {
  static const QHash<QChar, QChar> accents = [] {
    const QString plain = QStringLiteral("ACEGIKLNORSUWYZaceginorsuwyz");
    const QString marked = QStringLiteral("ÅÇÉĞÎĶĹÑÖŔŠÜŴÝŽåçéğîñöŕšüŵýž");
    QHash<QChar, QChar> h;
    for (qsizetype i = 0; i < plain.size(); ++i) h.insert(plain[i], marked[i]);
    return h;
  }();
  return QString(accents.value(c, c));
}

QString pseudo(const QString& text) {
  QString out = QStringLiteral("[");
  int letters = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
      out += c;
      out += text[++i];
    } else if (c == QLatin1Char('&') && i + 1 < text.size()) {
      // The mnemonic's key stays a key the keyboard has.
      out += c;
      out += text[++i];
    } else {
      out += accented(c);
      if (c.isLetterOrNumber()) ++letters;
    }
  }
  // About 40 % more letters, as a long translation would need.
  const QString filler = QStringLiteral("ŀōŕéɱ ĩƥšũɱ ðōļōŕ šĩţ ");
  const int extra = (letters * 2 + 4) / 5;
  if (extra > 0) {
    out += QLatin1Char(' ');
    for (int i = 0; i < extra; ++i) out += filler[i % filler.size()];
  }
  return out + QLatin1Char(']');
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pseudo_ts IN.ts OUT.ts\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "pseudo_ts: cannot open %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  QXmlStreamReader r(&in);
  QXmlStreamWriter w(&out);
  w.setAutoFormatting(true);
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == QLatin1String("TS")) {
      w.writeStartElement(QStringLiteral("TS"));
      w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
      w.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
      w.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("ja_JP"));
    } else if (r.isStartElement() && r.name() == QLatin1String("translation")) {
      w.writeStartElement(QStringLiteral("translation"));
      w.writeCharacters(pseudo(r.readElementText()));
      w.writeEndElement();
    } else if (r.isDTD()) {
      w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    } else if (!r.isStartDocument()) {
      w.writeCurrentToken(r);
    } else {
      w.writeStartDocument();
    }
  }
  if (r.hasError()) {
    std::fprintf(stderr, "pseudo_ts: %s: %s\n", argv[1], qPrintable(r.errorString()));
    return 1;
  }
  return 0;
}
