/*
 * Paints boxes as plain rectangles plus four corner quarters cut from a shared picture. The item's
 * setters only ask for an update; updatePaintNode then copies the look into a BoxNode, which
 * paints from that copy through PaintBox. PaintRoundedBox takes the same path for a caller's own
 * painter, without a node. Both get their corners from CornersFor, whose map is guarded by a lock
 * and holds weak references, so a picture lives as long as somebody who uses it.
 */
#include "engine/qt/rounded_box.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "engine/qt/node_painting.h"

void BoxBorder::setWidth(qreal width) {
  // The first call counts even when it passes the default, since it is what turns the line on.
  if (set_ && width == width_) return;
  width_ = width;
  set_ = true;
  emit changed();
}

void BoxBorder::setColor(const QColor& color) {
  if (set_ && color == color_) return;
  color_ = color;
  set_ = true;
  emit changed();
}

int BoxBorder::Drawn() const {
  // Rounding comes before the test: a width of 0.4 becomes 0 and draws nothing, 0.5 becomes 1.
  const int width = qRound(width_);
  return set_ && color_.alpha() > 0 && width >= 1 ? width : 0;
}

namespace {

// What a box's corners look like: the four quarters of a disc of twice the radius, its rim in the border's
// colour and the rest in the fill's, at the screen's pixels for each canvas pixel.
struct CornerLook {
  int radius;
  int border;
  QRgb fill;
  QRgb line;
  qreal density;

  // Orders the looks as map keys, by every field: boxes share a picture only when all five are
  // equal.
  auto operator<=>(const CornerLook&) const = default;
};

using Corners = std::shared_ptr<const QImage>;

// Drawn on the renderer's thread, which is the game's own unless Qt is told otherwise.
std::mutex cornersLock;
// Finds pictures without keeping them alive; the nodes that paint with them own them.
std::map<CornerLook, std::weak_ptr<const QImage>> corners;

Corners Draw(const CornerLook& look) {
  const int side = qRound(look.radius * 2 * look.density);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(look.density);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The fill replaces the line's colour beneath it instead of blending with it, so a translucent
  // fill does not show the border through.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setPen(Qt::NoPen);
  const QRectF disc(0, 0, look.radius * 2, look.radius * 2);
  if (look.border > 0) {
    painter.setBrush(QColor::fromRgba(look.line));
    painter.drawRoundedRect(disc, look.radius, look.radius);
  }
  // A border as wide as the radius or wider leaves no fill within the corners: the disc stays all
  // line.
  if (look.radius > look.border) {
    painter.setBrush(QColor::fromRgba(look.fill));
    const int inner = look.radius - look.border;
    painter.drawRoundedRect(disc.adjusted(look.border, look.border, -look.border, -look.border), inner,
                            inner);
  }
  return std::make_shared<const QImage>(std::move(image));
}

Corners CornersFor(const CornerLook& look) {
  // Held while drawing too, so two threads that want the same look cannot both draw it.
  const std::lock_guard lock(cornersLock);
  std::weak_ptr<const QImage>& entry = corners[look];
  if (Corners held = entry.lock()) return held;
  // The entry just made for this look is empty and so counts as expired: it goes with the others
  // and `entry` dangles from here on. That is why the picture is stored through a new lookup
  // below.
  std::erase_if(corners, [](const auto& kept) { return kept.second.expired(); });
  Corners drawn = Draw(look);
  corners[look] = drawn;
  return drawn;
}

// The fills of a box, which its corners' picture rounds off.
void PaintBox(QPainter& painter, const QRect& box, int r, const QColor& fillColour, int border,
              const QColor& line, const QImage* corners) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  const qreal x = box.x(), y = box.y(), w = box.width(), h = box.height();
  // Each line takes at most half the box, so opposite ones meet but never overlap: a border of 8
  // on a box 10 wide gives 5 on either side.
  const qreal lineW = std::min<qreal>(border, w * 0.5), lineH = std::min<qreal>(border, h * 0.5);
  const auto fill = [&](qreal left, qreal top, qreal right, qreal bottom, const QColor& colour) {
    if (right > left && bottom > top)
      painter.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), colour);
  };
  if (border > 0) {
    // The line reaches past the corner squares, so top and bottom each take two strips. With
    // border 6 and radius 4 on a box of 100 by 60, the top is x 4 to 96 for y 0 to 4, then x 6 to
    // 94 for y 4 to 6, and the left side is x 0 to 6 for y 4 to 56. No strips overlap, as a
    // translucent colour would come out darker where painted twice.
    if (lineW > r) {
      fill(x + r, y, x + w - r, y + r, line);
      fill(x + lineW, y + r, x + w - lineW, y + lineH, line);
      fill(x + r, y + h - r, x + w - r, y + h, line);
      fill(x + lineW, y + h - lineH, x + w - lineW, y + h - r, line);
      fill(x, y + r, x + lineW, y + h - r, line);
      fill(x + w - lineW, y + r, x + w, y + h - r, line);
    } else {
      fill(x + r, y, x + w - r, y + lineH, line);
      fill(x + r, y + h - lineH, x + w - r, y + h, line);
      fill(x, y + r, x + lineW, y + h - r, line);
      fill(x + w - lineW, y + r, x + w, y + h - r, line);
    }
  }
  if (fillColour.alpha() > 0) {
    if (lineW > r) {
      fill(x + lineW, y + lineH, x + w - lineW, y + h - lineH, fillColour);
    } else {
      // The corner squares are left out here, as their picture brings its own fill: with border 2
      // and radius 8 on 100 by 60, the middle is y 8 to 52 and the bands above and below run from
      // x 8 to 92.
      fill(x + lineW, y + r, x + w - lineW, y + h - r, fillColour);
      fill(x + r, y + lineH, x + w - r, y + r, fillColour);
      fill(x + r, y + h - r, x + w - r, y + h - lineH, fillColour);
    }
  }
  if (r <= 0 || !corners) return;
  // The source rectangle counts the picture's own pixels: radius 8 at density 1.5 takes 12 of the
  // 24 on a side.
  const qreal quarter = r * corners->devicePixelRatio();
  const auto corner = [&](qreal left, qreal top, qreal fromX, qreal fromY) {
    painter.drawImage(QPointF(left, top), *corners, QRectF(fromX, fromY, quarter, quarter));
  };
  corner(x, y, 0, 0);
  corner(x + w - r, y, quarter, 0);
  corner(x, y + h - r, 0, quarter);
  corner(x + w - r, y + h - r, quarter, quarter);
}

int Radius(QRect box, qreal radius) {
  // Capped at half the shorter side so that corners never overlap, then cut to whole pixels: a box
  // of 30 by 21 with radius 20 gets 10.
  return static_cast<int>(std::floor(std::min(std::min(box.width(), box.height()) * 0.5, radius)));
}

class BoxNode : public QSGRenderNode {
 public:
  explicit BoxNode(QQuickWindow* window) : window_(window) {}

  // The corners are drawn here, as the box's window is made, which for most is ahead of its opening.
  void Set(QSizeF size, qreal radius, QColor fill, int border, QColor line) {
    box_ = QRectF({0, 0}, size).toAlignedRect();
    radius_ = Radius(box_, radius);
    fill_ = fill;
    border_ = border;
    line_ = line;
    // Let go first, so that a box that has lost its radius holds no picture.
    corners_.reset();
    if (radius_ > 0) HoldCorners(window_->effectiveDevicePixelRatio());
  }

  StateFlags changedStates() const override { return {}; }
  // Promises that painting stays within rect().
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return box_; }

  void render(const RenderState* state) override {
    const NodePainting painter(*window_, *this, *state);
    if (!painter) return;
    if (painter->transform().isRotating()) {
      // Turned, fills and blits would leave the edges jagged: the box is drawn upright, then turned smoothly.
      const qreal density = painter->device()->devicePixelRatio();
      QImage upright(qRound(box_.width() * density), qRound(box_.height() * density),
                     QImage::Format_ARGB32_Premultiplied);
      upright.setDevicePixelRatio(density);
      upright.fill(Qt::transparent);
      {
        // This painter must end before the picture is drawn, hence the block around it.
        QPainter uprightPainter(&upright);
        Paint(uprightPainter, QRect({0, 0}, box_.size()));
      }
      painter->setRenderHint(QPainter::SmoothPixmapTransform);
      painter.EachPart([&] { painter->drawImage(QRectF(box_), upright); });
    } else {
      painter.EachPart([&] { Paint(*painter, box_); });
    }
  }

 private:
  void Paint(QPainter& painter, const QRect& box) {
    const qreal density = painter.device()->devicePixelRatio();
    // The device painted on may have another density than the window had in Set, and the quarters
    // are cut by the picture's density.
    if (radius_ > 0 && (!corners_ || corners_->devicePixelRatio() != density)) HoldCorners(density);
    PaintBox(painter, box, radius_, fill_, border_, line_, corners_.get());
  }

  void HoldCorners(qreal density) {
    corners_ = CornersFor({radius_, border_, fill_.rgba(), line_.rgba(), density});
  }

  QQuickWindow* window_;
  QRect box_;
  int radius_ = 0;
  QColor fill_;
  int border_ = 0;
  QColor line_;
  Corners corners_;
};

}  // namespace

RoundedBox::RoundedBox(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(&border_, &BoxBorder::changed, this, &QQuickItem::update);
}

void RoundedBox::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
  emit colorChanged();
}

void RoundedBox::setRadius(qreal radius) {
  if (radius == radius_) return;
  radius_ = radius;
  update();
  emit radiusChanged();
}

int RoundedBox::CornersHeld() {
  const std::lock_guard lock(cornersLock);
  return static_cast<int>(
      std::count_if(corners.begin(), corners.end(), [](const auto& kept) { return !kept.second.expired(); }));
}

QSGNode* RoundedBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const int border = border_.Drawn();
  if (width() <= 0 || height() <= 0 || (color_.alpha() == 0 && border == 0)) {
    // The old node is this method's to delete once it returns another or none.
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<BoxNode*>(old) : new BoxNode(window());
  node->Set(size(), radius_, color_, border, border_.color());
  // A new colour or radius leaves the square as it was, so the renderer has to be told that the
  // node changed.
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

void RoundedBox::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // A move alone needs no new node, as the box is painted in the item's own coordinates.
  if (now.size() != before.size()) update();
}

void PaintRoundedBox(QPainter& painter, const QRectF& area, qreal radius, qreal density, const QColor& fill,
                     int border, const QColor& line) {
  const QRect box = area.toAlignedRect();
  const int r = Radius(box, radius);
  // Held until the painting is done; if no box shares the look, the picture goes on return.
  const Corners corners = r > 0 ? CornersFor({r, border, fill.rgba(), line.rgba(), density}) : nullptr;
  PaintBox(painter, box, r, fill, border, line, corners.get());
}
