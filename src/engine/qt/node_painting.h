#pragma once

#include <QPainter>
#include <QQuickWindow>
#include <QRegion>
#include <QSGRenderNode>

// The software renderer's painter, set for a node of ours to paint itself: placed, scaled and faded as the
// node is, and restored as it goes. False when there is nothing to paint: the renderer hands over an empty
// part for a node under a window that stands still, and leaves the clipping to the node.
//
// What the frame repaints of the node, and nothing above covers, often comes in several rectangles: the sect
// view left alone moves a dozen things apart in each frame. Under a clip of several rectangles Qt's software
// painting makes a mask of the screen's height and takes its generic path for every image and fill, at some
// six times the cost of the same under one rectangle; so a node paints through `EachPart`, once for each.
class NodePainting {
 public:
  NodePainting(QQuickWindow& window, const QSGRenderNode& node, const QSGRenderNode::RenderState& state)
      : painter_(static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource))),
        repainted_(state.clipRegion()) {
    if (!painter_ || (repainted_ && repainted_->isEmpty())) {
      painter_ = nullptr;
      return;
    }
    painter_->save();
    placed_ = node.matrix()->toTransform();
    painter_->resetTransform();
    if (repainted_ && repainted_->rectCount() == 1) painter_->setClipRect(repainted_->boundingRect());
    painter_->setTransform(placed_);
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

  // Calls `paint` once for each rectangle repainted, clipped to it. What `paint` sets of the painter it must
  // set again at each call.
  template <typename Paint>
  void EachPart(const Paint& paint) const {
    if (!repainted_ || repainted_->rectCount() == 1) return paint();
    for (const QRect& part : *repainted_) {
      painter_->resetTransform();
      painter_->setClipRect(part);
      painter_->setTransform(placed_);
      paint();
    }
  }

 private:
  QPainter* painter_;
  const QRegion* repainted_;
  QTransform placed_;
};
