#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QUrl>

#include <vector>

// All that the layouts can see of the program, as `import Quinmora`: the texts (`Msg`, `Notice`), the
// `Picture`, `PanArea` and `Lazy` items and this object, `Engine`.
class QmlBridge : public QObject {
  Q_OBJECT
  // Seconds, in steps of an eighth. Every endless animation moves on this one beat, so an idle screen is
  // drawn eight times a second at most, and not at all when nothing on it moves. An idle frame costs its
  // waking more than its drawing, so what the game costs left alone follows the steps; at eight, a drifter
  // moves at most three pixels a step and the spinner's light one bead.
  Q_PROPERTY(qreal beat MEMBER beat_ NOTIFY beatChanged)
  // The beat of the ground, the sect view under every window: it stands while a veil dims the ground, so
  // that what moves there is not drawn again beneath the veil in every beat, and goes on where it stood.
  Q_PROPERTY(qreal groundBeat READ groundBeat NOTIFY groundBeatChanged)
  Q_PROPERTY(QString fontFamily MEMBER fontFamily_ NOTIFY fontFamilyChanged)

 public:
  static constexpr double BeatsPerSecond = 8;

  QmlBridge();
  ~QmlBridge() override;

  Q_INVOKABLE void buttonClicked(QQuickItem* button, qreal x, qreal y) const;
  Q_INVOKABLE QUrl shader(const QString& name) const;
  // Whether `piece` lies within `window` and over none of its texts but those of `own`.
  Q_INVOKABLE bool isClear(QQuickItem* piece, QQuickItem* window, QQuickItem* own) const;
  // A veil over the ground: while it can be seen, the ground's beat stands. Each time that it is shown or
  // hidden, `veilShown` says which.
  Q_INVOKABLE void addVeil(QQuickItem* veil);

  void KeepBeat(double now);
  qreal groundBeat() const { return groundBeat_; }
  void SetCanvas(QQuickItem* canvas) { canvas_ = canvas; }
  const QString& FontFamily() const { return fontFamily_; }
  void SetFontFamily(const QString& family);
  void TakeTexts();

 signals:
  void beatChanged();
  void groundBeatChanged();
  void fontFamilyChanged();
  void veilShown(bool shown);

 private:
  bool Veiled();

  qreal beat_ = 0;
  qreal groundBeat_ = 0;
  std::vector<QPointer<QQuickItem>> veils_;
  QString fontFamily_;
  QQuickItem* canvas_ = nullptr;
  QQmlPropertyMap messages_;
  QQmlPropertyMap notices_;
};
