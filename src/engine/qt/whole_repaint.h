#pragma once

#include <QQuickItem>

// Draws nothing. Put in front of a window, it tells Qt's software renderer, in the frame that shows the
// window, that all of its square is to be drawn again. The renderer works out what to repaint from the front
// node to the back, adding each changed node's square to the region that it has so far: at an opening, the
// window's many new nodes come first and the veil that covers them all only behind them, so that the region
// grows piece by piece and is remade at each node, a quarter of the opening's instructions. Seen first, the
// whole square leaves each later sum as it is. Its node is new, and so counted as changed, whenever the item
// comes into sight, and at no other time but a change of its size.
class WholeRepaint : public QQuickItem {
  Q_OBJECT

 public:
  explicit WholeRepaint(QQuickItem* parent = nullptr);

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
};
