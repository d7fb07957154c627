/*
 * Gives the scene graph a node that has bounds but paints nothing. A change of size asks for an
 * update, which sets the node's square anew and marks it as changed; an item without area has no
 * node.
 */
#include "engine/qt/whole_repaint.h"

#include <QSGRenderNode>

namespace {

class SquareNode : public QSGRenderNode {
 public:
  void SetSquare(const QRectF& square) { square_ = square; }

  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return square_; }
  void render(const RenderState*) override {}

 private:
  QRectF square_;
};

}  // namespace

WholeRepaint::WholeRepaint(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

QSGNode* WholeRepaint::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (width() <= 0 || height() <= 0) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<SquareNode*>(old) : new SquareNode;
  // Starts at the origin, as nodes use the item's own coordinates.
  node->SetSquare(QRectF({0, 0}, size()));
  // A kept node counts as changed only when marked.
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

void WholeRepaint::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}
