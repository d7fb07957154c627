#include "engine/qt/name_board.h"

#include <QLineF>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QTextLayout>

#include <cmath>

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
    auto* painter = static_cast<QPainter*>(
        window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
    const QRegion* repainted = state->clipRegion();
    if (!painter || (repainted && repainted->isEmpty()) || faces_[Board].isNull()) return;
    painter->save();
    painter->resetTransform();
    if (repainted) painter->setClipRegion(*repainted, Qt::ReplaceClip);
    const QTransform transform = matrix()->toTransform();
    painter->setTransform(transform);
    // The screen's pixels for each of the board's have changed, as the window was resized: the faces are
    // drawn for them at the next frame, and scaled until then.
    const qreal density = painter->device()->devicePixelRatio() *
                          QLineF(transform.map(QPointF()), transform.map(QPointF(1, 0))).length();
    if (std::abs(density - density_) >= DensityStep && board_) board_->update();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(inheritedOpacity());
    painter->drawImage(QPointF(), faces_[Board]);
    if (glow_ > 0) {
      painter->setOpacity(inheritedOpacity() * glow_);
      painter->drawImage(QPointF(), faces_[Lit]);
    }
    painter->restore();
  }

 private:
  QQuickWindow* window_;
  QPointer<NameBoard> board_;
  QImage faces_[2];
  QRectF rect_;
  qreal glow_ = 0;
  qreal density_ = 1;
};

// The name on one line, as long as it is.
void LayOut(QTextLayout& layout) {
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(1e6);
  layout.endLayout();
}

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
  QTextLayout layout(text_, font_);
  LayOut(layout);
  const QTextLine line = layout.lineAt(0);
  letters_ = line.isValid() ? QSizeF(line.naturalTextWidth(), line.height()) : QSizeF();
  Redraw();
  emit textChanged();
}

void NameBoard::Redraw() {
  facesDrawn_ = false;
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
  QTextLayout layout(text_, font_);
  LayOut(layout);
  // Glyph by glyph, as the renderer draws a text, and from a whole pixel, as a text centred by anchors lies.
  const QPointF letters((width() - letters_.width()) / 2, std::floor((height() - letters_.height()) / 2));
  for (const QGlyphRun& run : layout.glyphRuns()) painter.drawGlyphRun(letters, run);
  return face;
}

QSGNode* NameBoard::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (width() <= 0 || height() <= 0) {
    delete old;
    return nullptr;
  }
  const qreal scale = QLineF(mapToScene(QPointF()), mapToScene(QPointF(1, 0))).length();
  const qreal density = std::max(
      DensityStep, std::round(window()->effectiveDevicePixelRatio() * scale / DensityStep) * DensityStep);
  if (!facesDrawn_ || faces_[Board].devicePixelRatio() != density) {
    faces_[Board] = Face(density, false);
    faces_[Lit] = Face(density, true);
    facesDrawn_ = true;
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
