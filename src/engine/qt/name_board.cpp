#include "engine/qt/name_board.h"

#include <QLineF>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QTextLayout>

#include <cmath>

#include "engine/qt/node_painting.h"
#include "engine/qt/rounded_box.h"

namespace {

// The board's shape: its border, the lit face inside it, and the line inside that.
constexpr qreal BoardRadius = 6;
constexpr int BorderWidth = 2;
constexpr qreal LitInset = 2;
constexpr qreal LitRadius = 4;
constexpr qreal LineInset = 4;
constexpr qreal LineRadius = 3;

// A board drawn at a density within a quarter of the screen's is scaled to it, as while its hall is pressed.
constexpr qreal DensityStep = 0.25;

enum Face { Board, Lit };

// Screen pixels for each of the board's, to the nearest step, from where its corner and the point one of its
// pixels to the right of it fall on the screen.
qreal FaceDensity(QPointF corner, QPointF across) {
  return std::max(DensityStep, std::round(QLineF(corner, across).length() / DensityStep) * DensityStep);
}

// Drawn on the game's own thread, as the render loop is the basic one: it may ask its board for new faces.
class FacesNode : public QSGRenderNode {
 public:
  FacesNode(QQuickWindow* window, NameBoard* board) : window_(window), board_(board) {}

  void Set(const QImage (&faces)[2], QSizeF size, qreal glow, qreal density) {
    faces_[Board] = faces[Board];
    faces_[Lit] = faces[Lit];
    rect_ = QRectF({0, 0}, size);
    glow_ = glow;
    density_ = density;
  }

  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return rect_; }

  void render(const RenderState* state) override {
    const NodePainting painter(*window_, *this, *state);
    if (!painter || faces_[Board].isNull()) return;
    // The screen's pixels for each of the board's have changed, as the window was resized: the faces are
    // drawn for them at the next frame, and scaled until then.
    const QTransform& placed = painter->transform();
    const qreal ratio = painter->device()->devicePixelRatio();
    if (board_ && FaceDensity(placed.map(QPointF()) * ratio, placed.map(QPointF(1, 0)) * ratio) != density_)
      board_->update();
    // Filtered only while it is scaled: placed on the screen's pixels one to one, filtering gives the same
    // pixels as a copy, at several times its cost.
    const bool oneToOne = placed.type() <= QTransform::TxScale &&
                          std::abs(placed.m11() * ratio - density_) < 1e-3 &&
                          std::abs(placed.m22() * ratio - density_) < 1e-3;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, !oneToOne);
    const qreal opacity = painter->opacity();
    painter.EachPart([&] {
      painter->setOpacity(opacity);
      painter->drawImage(QPointF(), faces_[Board]);
      if (glow_ > 0) {
        painter->setOpacity(opacity * glow_);
        painter->drawImage(QPointF(), faces_[Lit]);
      }
    });
  }

 private:
  QQuickWindow* window_;
  QPointer<NameBoard> board_;
  QImage faces_[2];
  QRectF rect_;
  qreal glow_ = 0;
  qreal density_ = 1;
};

}  // namespace

NameBoard::NameBoard(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void NameBoard::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  Measure();
}

void NameBoard::setFont(const QFont& font) {
  if (font == font_) return;
  font_ = font;
  Measure();
  emit fontChanged();
}

void NameBoard::Measure() {
  // On one line, as long as it is.
  QTextLayout layout(text_, font_);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(1e6);
  layout.endLayout();
  letters_ = line.isValid() ? QSizeF(line.naturalTextWidth(), line.height()) : QSizeF();
  glyphs_ = layout.glyphRuns();
  Redraw();
  emit textChanged();
}

void NameBoard::Redraw() {
  faces_[Board] = faces_[Lit] = QImage();
  update();
}

void NameBoard::SetLook(QColor& look, const QColor& colour) {
  if (colour == look) return;
  look = colour;
  Redraw();
  emit looksChanged();
}

void NameBoard::setColor(const QColor& color) { SetLook(color_, color); }
void NameBoard::setBoardColor(const QColor& color) { SetLook(boardColor_, color); }
void NameBoard::setBorderColor(const QColor& color) { SetLook(borderColor_, color); }
void NameBoard::setLineColor(const QColor& color) { SetLook(lineColor_, color); }
void NameBoard::setGlowColor(const QColor& color) { SetLook(glowColor_, color); }

void NameBoard::setGlow(qreal glow) {
  if (glow == glow_) return;
  glow_ = glow;
  update();
  emit glowChanged();
}

QImage NameBoard::Face(qreal density, bool lit) const {
  QImage face(qCeil(width() * density), qCeil(height() * density), QImage::Format_ARGB32_Premultiplied);
  face.setDevicePixelRatio(density);
  face.fill(Qt::transparent);
  QPainter painter(&face);
  // The screen's own density, at which a box draws its corners whatever the canvas's scale.
  const qreal screen = window() ? window()->effectiveDevicePixelRatio() : 1;
  const QRectF board(0, 0, width(), height());
  if (lit) {
    PaintRoundedBox(painter, board.adjusted(LitInset, LitInset, -LitInset, -LitInset), LitRadius, screen,
                    glowColor_);
  } else {
    PaintRoundedBox(painter, board, BoardRadius, screen, boardColor_, BorderWidth, borderColor_);
  }
  PaintRoundedBox(painter, board.adjusted(LineInset, LineInset, -LineInset, -LineInset), LineRadius, screen,
                  Qt::transparent, 1, lineColor_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(color_);
  // Glyph by glyph, as the renderer draws a text, and from a whole pixel, as a text centred by anchors lies.
  const QPointF letters((width() - letters_.width()) / 2, std::floor((height() - letters_.height()) / 2));
  for (const QGlyphRun& run : glyphs_) painter.drawGlyphRun(letters, run);
  return face;
}

QSGNode* NameBoard::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (width() <= 0 || height() <= 0) {
    delete old;
    return nullptr;
  }
  const qreal ratio = window()->effectiveDevicePixelRatio();
  const qreal density = FaceDensity(mapToScene(QPointF()) * ratio, mapToScene(QPointF(1, 0)) * ratio);
  if (faces_[Board].isNull() || faces_[Board].devicePixelRatio() != density) {
    faces_[Board] = Face(density, false);
    faces_[Lit] = Face(density, true);
  }
  auto* node = old ? static_cast<FacesNode*>(old) : new FacesNode(window(), this);
  node->Set(faces_, size(), glow_, density);
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

void NameBoard::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Redraw();
}
