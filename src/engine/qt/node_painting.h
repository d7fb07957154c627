#pragma once

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

// The software renderer's painter, set for a node of ours to paint itself: clipped to the part of the screen
// that this frame repaints and nothing above covers, placed, scaled and faded as the node is, and restored as
// it goes. False when there is nothing to paint: the renderer hands over an empty part for a node under a
// window that stands still, and leaves the clipping to the node.
class NodePainting {
 public:
  NodePainting(QQuickWindow& window, const QSGRenderNode& node, const QSGRenderNode::RenderState& state)
      : painter_(static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource))) {
    const QRegion* repainted = state.clipRegion();
    if (!painter_ || (repainted && repainted->isEmpty())) {
      painter_ = nullptr;
      return;
    }
    painter_->save();
    painter_->resetTransform();
    if (repainted) painter_->setClipRegion(*repainted, Qt::ReplaceClip);
    painter_->setTransform(node.matrix()->toTransform());
    painter_->setOpacity(node.inheritedOpacity());
  }
  ~NodePainting() {
    if (painter_) painter_->restore();
  }
  NodePainting(const NodePainting&) = delete;
  NodePainting& operator=(const NodePainting&) = delete;

  explicit operator bool() const { return painter_; }
  QPainter& operator*() const { return *painter_; }
  QPainter* operator->() const { return painter_; }

 private:
  QPainter* painter_;
};
