#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QQuickItem>
#include <QString>

// A name on a board with rounded corners and a line inside its border, which can glow: a face of another
// colour, with the same line and name on it, fades in over the board. Both faces are drawn once, when the
// name, its font, a colour or the size changes, into pictures at the screen's pixels; a glow that steps at
// every beat then draws two pictures, and neither the boxes nor the name's glyphs. The lit face faded over
// the board looks as its colour faded in beneath the line and the name would.
//
// It reads as a text to whoever looks for one: its letters lie centred, `contentWidth` by `contentHeight`.
class NameBoard : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY looksChanged)
  Q_PROPERTY(QColor boardColor READ boardColor WRITE setBoardColor NOTIFY looksChanged)
  Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY looksChanged)
  Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY looksChanged)
  Q_PROPERTY(QColor glowColor READ glowColor WRITE setGlowColor NOTIFY looksChanged)
  // 0 to 1: how much of the lit face shows.
  Q_PROPERTY(qreal glow READ glow WRITE setGlow NOTIFY glowChanged)
  Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY textChanged)
  Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY textChanged)
  Q_PROPERTY(int horizontalAlignment READ centred CONSTANT)
  Q_PROPERTY(int verticalAlignment READ centred CONSTANT)

 public:
  explicit NameBoard(QQuickItem* parent = nullptr);

  QString text() const { return text_; }
  QFont font() const { return font_; }
  QColor color() const { return color_; }
  QColor boardColor() const { return boardColor_; }
  QColor borderColor() const { return borderColor_; }
  QColor lineColor() const { return lineColor_; }
  QColor glowColor() const { return glowColor_; }
  qreal glow() const { return glow_; }
  qreal contentWidth() const { return letters_.width(); }
  qreal contentHeight() const { return letters_.height(); }
  static int centred() { return Qt::AlignCenter; }

  void setText(const QString& text);
  void setFont(const QFont& font);
  void setColor(const QColor& color);
  void setBoardColor(const QColor& color);
  void setBorderColor(const QColor& color);
  void setLineColor(const QColor& color);
  void setGlowColor(const QColor& color);
  void setGlow(qreal glow);

 signals:
  void textChanged();
  void fontChanged();
  void looksChanged();
  void glowChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void SetLook(QColor& look, const QColor& colour);
  void Measure();
  void Redraw();
  QImage Face(qreal density, bool lit) const;

  QString text_;
  QFont font_;
  QColor color_ = Qt::black;
  QColor boardColor_ = Qt::white;
  QColor borderColor_ = Qt::transparent;
  QColor lineColor_ = Qt::transparent;
  QColor glowColor_ = Qt::transparent;
  qreal glow_ = 0;
  QSizeF letters_;  // the name's
  QList<QGlyphRun> glyphs_;
  // Drawn at the density of the first; none once something in them has changed, until the next frame.
  QImage faces_[2];
};
