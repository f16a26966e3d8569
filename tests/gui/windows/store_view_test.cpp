#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "gui/window_support.h"
#include "state/startup.h"
#include "windows/store_view_widget.h"

namespace hibari {
namespace {

// The composed frame: the background copied plainly, a person masked in.
TEST(StoreViewPicture, MaskKeepsTheBackgroundAndTheImageShowsThePerson) {
  testing::application();
  StoreViewSheets sheets;
  ASSERT_FALSE(sheets[Pic::Picture2].isNull());
  ASSERT_FALSE(sheets[Pic::HITO1g].isNull());

  GameState s;
  assignStartUpValues(s);
  s.floors[1].shelfCount = 0;
  Customer& c = s.customers[1];
  c.active = 1;
  c.route = 1;
  c.x = 200;
  c.y = 150;
  c.frameX = 0;
  c.frameY = 0;
  c.maskX = 16;
  c.maskY = 0;
  std::vector<Draw> draws;
  storeViewDraws(s, draws);
  QImage frame(kViewWidth, kViewHeight, QImage::Format_RGB32);
  composeStoreView(draws, sheets, frame);

  const QImage& background = sheets[Pic::Picture2];
  EXPECT_EQ(frame.pixel(10, 200), background.pixel(10, 200));

  const QImage& person = sheets[Pic::HITO1g];
  int opaque = 0, clear = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool maskBlack = (person.pixel(16 + x, y) & 0xFFFFFF) == 0;
      const QRgb shown = frame.pixel(200 + x, 150 + y);
      if (maskBlack) {
        EXPECT_EQ(shown & 0xFFFFFF, person.pixel(x, y) & 0xFFFFFF) << x << "," << y;
        ++opaque;
      } else {
        EXPECT_EQ(shown & 0xFFFFFF, background.pixel(200 + x, 150 + y) & 0xFFFFFF) << x << "," << y;
        ++clear;
      }
    }
  EXPECT_GT(opaque, 50);
  EXPECT_GT(clear, 50);
}

}  // namespace
}  // namespace hibari

namespace hibari::testing {
namespace {

// A click picks the person under the pointer at the edges of the sprite, at
// whatever scale the windows are drawn (the test runs again with
// QT_SCALE_FACTOR=3): the rules see the view's own pixels.
TEST_F(WindowTest, StoreViewClickPicksThePersonUnderThePointerAtAnyScale) {
  chooseSpeed(g, 5);  // nobody moves
  auto* view = frame.findChild<StoreViewWidget*>("Picture1");
  ASSERT_NE(view, nullptr);
  if (const char* scale = std::getenv("QT_SCALE_FACTOR")) {
    EXPECT_EQ(view->devicePixelRatioF(), std::atof(scale));
  }
  Customer& c = s.customers[1];
  c.active = 1;
  c.x = 100;
  c.y = 50;
  c.route = 1;
  const struct {
    int x, y;
    bool hit;
  } clicks[] = {{101, 51, true},  {115, 81, true},  {100, 60, false},
                {116, 60, false}, {105, 50, false}, {105, 82, false}};
  for (const auto& click : clicks) {
    int opened = 0;
    {
      ModalScript script;
      script.always("Form16", [&](QWidget* d) {
        ++opened;
        d->close();
      });
      QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(click.x, click.y));
    }
    EXPECT_EQ(opened, click.hit ? 1 : 0) << click.x << "," << click.y;
  }
}

}  // namespace
}  // namespace hibari::testing
