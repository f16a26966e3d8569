/*
 * Builds the 遊びかた window, which slides two stacked panes up together under one vertical scroll
 * bar: a grey top pane with the title, introduction and events, and a taller pane with one entry
 * per command. The bar's valueChanged drives scrollTo. The key handler and a wheel filter on the
 * children also end in the bar, so one value places both panes. Texts come from fixed tables
 * translated under the HowToPlay context and sit at fixed pixel positions, with no layout.
 */
#include "windows/how_to_play_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "dialogs/dialog_kit.h"
#include "dialogs/fit_texts.h"
#include "dialogs/wrapped_label.h"

namespace hibari {

namespace {

// One command's entry. y places its picture and bold title on one row, and textY places the top of
// its description, both in the command pane's own pixels. An empty picture name draws no picture,
// as for the two floor entries.
struct Entry {
  const char* title;
  int y;
  const char* picture;  // the tool palette's picture of the command, "" for none
  const char* text;
  int textY;
};

// The runs of blanks are layout: the wrapping label ends a line at a run of two or more after text
// and indents a line that starts with one, so editing them moves the line breaks.
constexpr const char* kIntroduction = QT_TRANSLATE_NOOP(
    "HowToPlay",
    "  The ヒバリ堂 弐はヒバリ堂を経営するゲームです                              "
    "まず本棚を置きます、置き方は下の操作の仕方に書いてあります。       "
    "本棚を置くとお客さんがきてくれます。お客さんは本を買う人と売る人がいます。                    "
    "                                                                "
    "しばらくすると、部屋が汚れてきます。部屋が汚れると人気度が下がるので掃除をします。            "
    "                                                           "
    "１ヶ月ごとに部屋の借り賃が取られます。部屋を買い取っていると払わなくていいです。              "
    "                                                             "
    "あとは人の意見を聞きながらゲームを進めるとうまくいくでしょう。");
constexpr const char* kEvents = QT_TRANSLATE_NOOP(
    "HowToPlay",
    "   ６月になると税金がひかれます。税金はその年に儲けたお金の４０％です。                       "
    "                                                               "
    "時々火事が起こります、火事がおきると本棚が燃えて損害がでるので。火災保険に入るといいでしょう。"
    "                                                    "
    "お店にきているお客さんをクリックするとお客さんの情報が出ます。");

constexpr Entry kEntries[] = {
    {QT_TRANSLATE_NOOP("HowToPlay", "本棚を追加する"), 104, "TUIKA",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "   このボタンを押すと本棚を追加することができます。            "
                       "本棚の値段は１棚１０万円です。本棚を追加すると知名度と人気度が上がります。 "
                       "                  "
                       "                                             "
                       "また、本棚がないとお客さんは来てくれません。"),
     128},
    {QT_TRANSLATE_NOOP("HowToPlay", "アルバイトを雇う"), 184, "ARUBAITO",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "  アルバイトを雇うコマンドです。金額は雇った人それぞれです。     "
                       "アルバイトを雇うとお客さんが売りに来た本を勝手に買い取ってくれます。アルバ"
                       "イトは、買い取る金"
                       "額を決めたり、掃除をしたり、本棚を購入させることもできます。"),
     208},
    {QT_TRANSLATE_NOOP("HowToPlay", "アルバイト解雇"), 264, "YAME",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "  雇っているアルバイトを辞めさせます。辞めさせると人気度が下がります。"),
     296},
    {QT_TRANSLATE_NOOP("HowToPlay", "アルバイト設定"), 328, "ASETUP",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "  "
                       "雇っているアルバイトの設定をします。設定できるのは、本を買い取る額と、掃除"
                       "と本棚購入です。"),
     352},
    {QT_TRANSLATE_NOOP("HowToPlay", "掃除させる"), 384, "SOUZI",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "  "
                       "部屋を掃除します。１回５万円かかります、部屋が汚いと人気度が下がり、売り上"
                       "げが下がります。"),
     408},
    {QT_TRANSLATE_NOOP("HowToPlay", "宣伝する"), 440, "SENDEN",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "   "
                       "自分のお店を宣伝します。宣伝方法はポスター、雑誌、新聞、コマーシャルです。"
                       "宣伝をすると知名度"
                       "が上がり売り上げも伸びますがかなりお金がかかるので、資金に余裕ができてから"
                       "にした方がいいでし"
                       "ょう。"),
     464},
    {QT_TRANSLATE_NOOP("HowToPlay", "売り上げグラフ"), 520, "GURAFU",
     QT_TRANSLATE_NOOP("HowToPlay", "   月ごとの利益が折れ線グラフになっています。"), 544},
    {QT_TRANSLATE_NOOP("HowToPlay", "意見を聞く"), 568, "IKEN",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "   "
                       "お店に対しての意見を聞けます。なかなか役に立つことを言うので、よく聞くこと"
                       "にしましょう。"),
     592},
    {QT_TRANSLATE_NOOP("HowToPlay", "売り上げ詳細"), 624, "URIAGEg",
     QT_TRANSLATE_NOOP(
         "HowToPlay",
         "   売り上げの詳細です。何にいくら使ったかがわかるので。ときどき見ることにしてください。"),
     648},
    {QT_TRANSLATE_NOOP("HowToPlay", "放火する"), 680, "HI11",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "   "
                       "自分の店を放火して燃やします。見つかると裁判になります、裁判で有罪になると"
                       "営業停止で、ゲーム"
                       "オーバーになってしまいます。"),
     704},
    {QT_TRANSLATE_NOOP("HowToPlay", "消防車を呼ぶ"), 736, "YOBU",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "   "
                       "消防車を呼びます、火事のときに呼ぶとすぐに火を消してくれます。しかし、５０"
                       "０万円かかるので、"
                       "火災保険に入るといいでしょう。"),
     760},
    {QT_TRANSLATE_NOOP("HowToPlay", "火災保険に入る"), 792, "KASAI",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "   "
                       "火災保険に入ります。月１万円です、火災保険に入っていると火事になると保健が"
                       "おりるので入ってい"
                       "た方がいいでしょう"),
     816},
    {QT_TRANSLATE_NOOP("HowToPlay", "２階を借りる"), 848, "",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "   "
                       "２階を借ります、月１５万円かかりますが、２階を買い取っておけば払わなくてい"
                       "いです。２階を借り"
                       "ると売り上げもあがります。"),
     872},
    {QT_TRANSLATE_NOOP("HowToPlay", "１、２階を買い取る"), 904, "",
     QT_TRANSLATE_NOOP("HowToPlay",
                       "   "
                       "部屋を買い取ります。一部屋４０００万円です。部屋を買い取っておくと。借り賃"
                       "を払わなくていいで"
                       "す。"),
     928},
};

QFont gothic(const char* family, double points, bool bold = false) {
  QFont f(QString::fromUtf8(family));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QLabel* heading(const QString& text, int x, int y, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setFont(gothic("ＭＳ Ｐゴシック", 12, true));
  l->adjustSize();
  l->move(x, y);
  return l;
}

// Translates under the same HowToPlay context the tables were marked with; any other context finds
// no translation. WrappedLabel fits the text into the given box, shrinking the font rather than
// cutting lines.
void wrapped(const char* text, int x, int y, int w, int h, QWidget* parent) {
  auto* t = new WrappedLabel(QCoreApplication::translate("HowToPlay", text), parent);
  t->setFont(gothic("ＭＳ Ｐゴシック", 9));
  t->setGeometry(x, y, w, h);
}

}  // namespace

// The frame only positions the window. With no parent the window is top-level, and
// WA_DeleteOnClose destroys it on close, which the frame watches through destroyed.
HowToPlayWindow::HowToPlayWindow(QWidget* frame) : QWidget(nullptr) {
  setObjectName("Form19");
  setWindowTitle(QCoreApplication::translate("HowToPlay", "遊びかた"));
  setAttribute(Qt::WA_DeleteOnClose);
  // For a frame of 509 by 420 the move below gives (509 − 410) / 2 = 49 and (420 − 369) / 2 = 25,
  // whatever the frame's own position.
  resize(410, 369);
  // Centred by the frame's size alone, in screen coordinates.
  if (frame) move((frame->width() - width()) / 2, (frame->height() - height()) / 2);

  commands_ = new QWidget(this);
  commands_->setObjectName("Picture1");
  // Starts under the top pane (281 high), which is created later and so drawn over it. The pane's
  // heading at 80 first shows at 288, just below the grey edge.
  commands_->setGeometry(0, 208, 386, 961);
  heading(QCoreApplication::translate("HowToPlay", "操作の仕方"), 152, 80, commands_);
  for (const Entry& e : kEntries) {
    if (*e.picture) {
      auto* pic = new dlg::PixelPicture(commands_);
      // A missing resource leaves a null image.
      pic->setImage(QImage(QStringLiteral(":/assets/palette_%1_released.png").arg(e.picture)));
      pic->setGeometry(8, e.y, 23, 22);
    }
    auto* title = new QLabel(QCoreApplication::translate("HowToPlay", e.title), commands_);
    title->setFont(gothic("ＭＳ Ｐゴシック", 9, true));
    title->adjustSize();
    title->move(40, e.y);
    wrapped(e.text, 32, e.textY, 337, 56, commands_);
  }

  top_ = new QWidget(this);
  top_->setObjectName("Picture2");
  top_->setGeometry(0, 0, 393, 281);
  // The filled background is what hides the part of the command pane it overlaps.
  top_->setAutoFillBackground(true);
  QPalette grey = top_->palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  top_->setPalette(grey);
  auto* title = new QLabel(QCoreApplication::translate("HowToPlay", "The ヒバリ堂 弐"), top_);
  title->setFont(gothic("ＭＳ ゴシック", 36, true));
  title->adjustSize();
  title->move(24, 8);
  heading(QCoreApplication::translate("HowToPlay", "ゲームの進め方"), 136, 64, top_);
  wrapped(kIntroduction, 16, 80, 369, 113, top_);
  heading(QCoreApplication::translate("HowToPlay", "イベント"), 160, 192, top_);
  wrapped(kEvents, 24, 216, 361, 65, top_);

  bar_ = new QScrollBar(Qt::Vertical, this);
  bar_->setObjectName("VScroll1");
  // At 800 the command pane sits at 208 − 800 = −592, so its bottom at −592 + 961 = 369 meets the
  // window's bottom, and the top pane at −800 is out of sight.
  bar_->setRange(0, 800);
  bar_->setSingleStep(25);
  bar_->setPageStep(50);
  bar_->setGeometry(392, 0, 17, height());
  connect(bar_, &QScrollBar::valueChanged, this, &HowToPlayWindow::scrollTo);
  fitTexts(this);
  setFocusPolicy(Qt::StrongFocus);  // its keys scroll without a click on the bar first
  // The wheel turns the bar wherever the pointer is over the text.
  installEventFilter(this);
  // Widgets added after this point get no filter, so the wheel over them does not scroll.
  for (QWidget* w : findChildren<QWidget*>())
    if (w != bar_) w->installEventFilter(this);
}

// Hands a wheel event from this window or a filtered child to the bar and consumes it, so the
// widget under the pointer never handles it. While the bar handles one, turning_ lets any wheel
// event that comes back pass instead of resending it.
bool HowToPlayWindow::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::Wheel || turning_) return false;
  turning_ = true;
  QCoreApplication::sendEvent(bar_, event);
  turning_ = false;
  return true;
}

// Uses the bar's own actions, so the steps and limits match the bar: 25 per arrow and 50 per page
// key or Space. Clamping keeps 0 to 800, so Down at 790 stops at 800. Other keys go to QWidget's
// handler.
void HowToPlayWindow::keyPressEvent(QKeyEvent* event) {
  QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Up:
      action = QAbstractSlider::SliderSingleStepSub;
      break;
    case Qt::Key_Down:
      action = QAbstractSlider::SliderSingleStepAdd;
      break;
    case Qt::Key_PageUp:
      action = QAbstractSlider::SliderPageStepSub;
      break;
    case Qt::Key_PageDown:
    case Qt::Key_Space:
      action = QAbstractSlider::SliderPageStepAdd;
      break;
    case Qt::Key_Home:
      action = QAbstractSlider::SliderToMinimum;
      break;
    case Qt::Key_End:
      action = QAbstractSlider::SliderToMaximum;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  bar_->triggerAction(action);
}

// Both panes move by the same amount, keeping the command pane 208 below the top pane. At 0 each
// is back where the constructor put it.
void HowToPlayWindow::scrollTo(int value) {
  commands_->move(0, 208 - value);
  top_->move(0, -value);
}

}  // namespace hibari
