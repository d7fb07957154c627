#pragma once

#include <QColor>
#include <QQuickItem>

class QPainter;

// The line around a rounded box, as a Rectangle's `border`: drawn once its width or colour is set, black and
// one pixel wide unless told otherwise.
class BoxBorder : public QObject {
  Q_OBJECT
  Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

 public:
  using QObject::QObject;

  qreal width() const { return width_; }
  QColor color() const { return color_; }
  void setWidth(qreal width);
  void setColor(const QColor& color);
  // Whole pixels, and none while the line is unset or cannot be seen.
  int Drawn() const;

 signals:
  void changed();

 private:
  qreal width_ = 1;
  QColor color_ = Qt::black;
  bool set_ = false;
};

// A box with rounded corners that looks as a Rectangle with a radius does under the software renderer, but
// whose corners are one picture for all the boxes of the same look, made when the first of them is drawn and
// let go with the last. A Rectangle keeps a picture of its own for as long as it lives, shown or not: some
// 1,500 of them, 16 MB, once the main windows have been opened, where the boxes show about 140 looks. A box
// with a gradient, or with no radius, stays a Rectangle; but lines by the dozen, as the tournament's bracket
// draws, are boxes, since the renderer counts an opaque Rectangle as covering what lies beneath, and works
// out that covered region, in as many pieces as there are lines, at every frame.
class RoundedBox : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
  Q_PROPERTY(BoxBorder* border READ border CONSTANT)

 public:
  explicit RoundedBox(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  qreal radius() const { return radius_; }
  BoxBorder* border() { return &border_; }
  void setColor(const QColor& color);
  void setRadius(qreal radius);

  // How many corner pictures are held now, for every box together.
  static int CornersHeld();

 signals:
  void colorChanged();
  void radiusChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QColor color_ = Qt::white;
  qreal radius_ = 0;
  BoxBorder border_;
};

// Paints a box of this look into `area`, as a RoundedBox draws it on a screen of `density` pixels for each of
// the canvas's, whose corners it draws at that density and scales as the painter's transform scales them.
void PaintRoundedBox(QPainter& painter, const QRectF& area, qreal radius, qreal density, const QColor& fill,
                     int border = 0, const QColor& line = Qt::transparent);
