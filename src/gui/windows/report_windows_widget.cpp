#include "windows/report_windows_widget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "base/language.h"
#include "base/window_hooks.h"
#include "door/readout.h"
#include "windows/twips_qt.h"

namespace hibari {

namespace {

// Control names of the income, expense and net cells, row by row; "" where
// the cell always shows 0.
struct RowNames {
  const char *income, *expense, *net;
};
constexpr RowNames kRowNames[kSheetRows + 1] = {
    {"MAITUKI", "MAITUKIk", "GOUKEIm"},
    {"", "HONDANAsss1", "GOUKEIh1"},
    {"", "HONDANAsss2", "GOUKEIh2"},
    {"", "SOUZIss1", "GOUKEIs1"},
    {"", "SOUZIss2", "GOUKEIs2"},
    {"", "KARI1", "KARIg1"},
    {"", "KARI2", "KARIg2"},
    {"", "ARUs1", "ARUg1"},
    {"", "ARUs2", "ARUg2"},
    {"", "SENDENN", "SENDENNs"},
    {"Label56", "SONOTA1", "SONOTAs1"},
    {"GOUKEIsss", "GOUKEIss", "GOUKEIZEN"},
};
// The layout in pixels: row names, then income, expense and net, each an
// amount and its "円"; rules between the columns, under the headings and
// above the totals.
constexpr int kRowHeight = 14, kHeadTop = 20, kTop = 38, kTotalGap = 4;
constexpr int kNameW = 112, kCellW = 66, kUnitW = 14, kColumnW = kCellW + kUnitW;
constexpr int kTotalTop = kTop + kSheetRows * kRowHeight + kTotalGap;

QString yen(Money v) {
  return QString::fromStdString(formatNumber(v));
}

}  // namespace

DetailSheetWindow::DetailSheetWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  auto* heading = new QLabel(QCoreApplication::translate("ReportWindows", "売り上げ詳細"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  heading->move(4, 2);
  const char* columns[] = {QT_TRANSLATE_NOOP("ReportWindows", "収入"),
                           QT_TRANSLATE_NOOP("ReportWindows", "支出"),
                           QT_TRANSLATE_NOOP("ReportWindows", "合計")};
  for (int c = 0; c < 3; ++c) {
    auto* h = new QLabel(QCoreApplication::translate("ReportWindows", columns[c]), this);
    h->setGeometry(kNameW + c * kColumnW, kHeadTop, kColumnW, kRowHeight);
    h->setAlignment(Qt::AlignCenter);
  }
  // A unit wider than 円 (" yen") takes its room from the amounts, and both
  // keep clear of the rules on either side.
  const QString unitText = QCoreApplication::translate("ReportWindows", "円");
  // The amounts come first: a unit takes at most two fifths of its column and
  // is set narrower if it needs more.
  const int unitW =
      std::clamp(fontMetrics().horizontalAdvance(unitText) + 1, kUnitW, kColumnW * 2 / 5);
  // The rule after a column stands 2 pixels inside it: the unit ends 2 before
  // it, and 2 after its amount, as translated texts keep apart.
  const int inset = unitW > kUnitW ? 2 : 0, gap = inset, after = unitW > kUnitW ? 4 : 0;
  const int cellW = kColumnW - unitW - inset - gap - after;
  const DetailSheet sheet = detailSheetOf(game_.s);
  for (int r = 0; r <= kSheetRows; ++r) {
    const int y = r == kSheetRows ? kTotalTop : kTop + r * kRowHeight;
    auto* name = new QLabel(r < kSheetRows ? ruleText(sheet.rows[r].name)
                                           : QCoreApplication::translate("ReportWindows", "合計"),
                            this);
    name->setGeometry(2, y, kNameW - 6, kRowHeight);  // clear of the rule at kNameW - 2
    fitTextWidth(name);
    const char* cells[] = {kRowNames[r].income, kRowNames[r].expense, kRowNames[r].net};
    for (int c = 0; c < 3; ++c) {
      auto* v = new QLabel("0", this);
      if (*cells[c]) v->setObjectName(cells[c]);
      v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      v->setGeometry(kNameW + c * kColumnW + inset, y, cellW, kRowHeight);
      auto* unit = new QLabel(unitText, this);
      unit->setGeometry(kNameW + c * kColumnW + inset + cellW + gap, y, unitW, kRowHeight);
      fitTextWidth(unit);
    }
  }
  if (WindowHooks* p = WindowHooks::of(game_.platform))
    p->onRefresh(Window::Form14, this, [this] { refresh(); });
  refresh();
}

void DetailSheetWindow::refresh() {
  const DetailSheet sheet = detailSheetOf(game_.s);
  auto set = [this](const char* name, Money v) {
    if (!*name) return;
    if (auto* l = findChild<QLabel*>(name)) {
      setLabelText(l, yen(v));
      fitTextWidth(l);
    }
  };
  for (int r = 0; r < kSheetRows; ++r) {
    set(kRowNames[r].income, sheet.rows[r].income);
    set(kRowNames[r].expense, sheet.rows[r].expense);
    set(kRowNames[r].net, sheet.rows[r].net);
  }
  set(kRowNames[kSheetRows].income, sheet.totalIncome);
  set(kRowNames[kSheetRows].expense, sheet.totalExpense);
  set(kRowNames[kSheetRows].net, sheet.totalNet);
}

void DetailSheetWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Qt::black);
  const int right = kNameW + 3 * kColumnW;
  for (int c = 0; c < 3; ++c)
    p.drawLine(kNameW + c * kColumnW - 2, kHeadTop, kNameW + c * kColumnW - 2,
               kTotalTop + kRowHeight);
  p.drawLine(0, kTop - 2, right, kTop - 2);
  p.drawLine(0, kTotalTop - 2, right, kTotalTop - 2);
}

ProfitGraphWindow::ProfitGraphWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setMinimumSize(173, 104);
  if (WindowHooks* p = WindowHooks::of(game_.platform))
    p->onRefresh(Window::Form7, this, [this] { redraw(); });
  redraw();
}

void ProfitGraphWindow::redraw() {
  const ProfitGraph graph = profitGraphOf(game_.s);
  constexpr QSize kPlot(173, 104);
  // The plot is made at the device's pixels: its texts are drawn as sharp as
  // the screen allows, while its lines are pixel art enlarged by whole pixels.
  const qreal dpr = devicePixelRatioF();
  const QSize device(qRound(kPlot.width() * dpr), qRound(kPlot.height() * dpr));
  QImage plot(device, QImage::Format_RGB32);
  plot.setDevicePixelRatio(dpr);
  plot.fill(Qt::white);
  QPainter p(&plot);
  // 9 point, and 8.25 point for the unit.
  auto text = [&p](int x, int y, const QString& s, int pixelSize = 12) {
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.drawText(x, y + QFontMetrics(f).ascent(), s);
  };
  text(48, 0, QCoreApplication::translate("ReportWindows", "月ごとの利益"));
  text(8, 8, ruleText(graph.topLabel));
  text(8, 32, ruleText(graph.upperLabel));
  text(16, 58, QStringLiteral("0"));
  text(0, 80, ruleText(graph.lowerLabel));
  text(0, 90, QCoreApplication::translate("ReportWindows", "万円"), 11);
  // The grid: one-pixel rows from x 24 to 160, XORed with what is there.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  for (int y : kGraphGridY) p.fillRect(QRectF(24, y, 160 - 24 + 1, 1), QColor(128, 128, 128));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The profit line at the plot's own pixels, then enlarged.
  QImage line(kPlot, QImage::Format_ARGB32_Premultiplied);
  line.fill(Qt::transparent);
  {
    QPainter l(&line);
    l.setRenderHint(QPainter::Antialiasing, false);
    l.setPen(Qt::blue);
    for (const GraphSegment& s : graph.segments)
      l.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
  }
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(kPlot)),
              line.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  p.end();
  if (plot != plot_) {
    plot_ = plot;
    update();
  }
}

void ProfitGraphWindow::paintEvent(QPaintEvent*) {
  QPainter w(this);
  w.drawImage(0, 0, plot_);
}

}  // namespace hibari
