#pragma once

#include <QQuickItem>

#include <map>

// Reports drags, pinches and the wheel. Its children take their taps as usual, but give up a press that
// travels or is joined by a second finger.
class PanArea : public QQuickItem {
  Q_OBJECT
  // What the last signal was about, in this item's pixels.
  Q_PROPERTY(qreal stepX MEMBER stepX_ NOTIFY dragged)
  Q_PROPERTY(qreal stepY MEMBER stepY_ NOTIFY dragged)
  Q_PROPERTY(qreal span MEMBER span_ NOTIFY pinched)
  Q_PROPERTY(qreal notches MEMBER notches_ NOTIFY wheeled)

 public:
  explicit PanArea(QQuickItem* parent = nullptr);

 signals:
  void pressBegan();
  void dragged();
  void dragEnded();
  void pinched();
  void wheeled();

 protected:
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override { Follow(*event); }
  void mouseMoveEvent(QMouseEvent* event) override { Follow(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Follow(*event); }
  void touchEvent(QTouchEvent* event) override { Follow(*event); }
  void wheelEvent(QWheelEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  // A press that has been a pinch drags no more, not even when only one finger is left.
  enum class Gesture { Tap, Drag, Pinch };

  void Follow(const QPointerEvent& event);
  void Press(int finger, QPointF place);
  void Move();

  std::map<int, QPointF> fingers_;
  Gesture gesture_ = Gesture::Tap;
  QPointF draggedTo_;
  qreal stepX_ = 0;
  qreal stepY_ = 0;
  qreal span_ = 0;
  qreal notches_ = 0;
};
