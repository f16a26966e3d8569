#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace hibari {

struct Game;

// Form2: funds, date, profits, visitors, fame and popularity, refreshed every 30 ms.
class InformationWindow : public QWidget {
  Q_OBJECT
 public:
  explicit InformationWindow(Game& game, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Writes the value labels from the state (the refresh timer's last step).
  void showValues();

  Game& game_;
  std::array<QLabel*, 10> values_{};  // SHIKIN … NINKI
};

}  // namespace hibari
