#pragma once

#include <QObject>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QUrl>

// All that the layouts can see of the program, as `import Quinmora`: the texts (`Msg`, `Notice`), the
// `Picture` and `PanArea` items and this object, `Engine`.
class QmlBridge : public QObject {
  Q_OBJECT
  // Seconds, in steps of a twelfth. Every endless animation moves on this one beat, so an idle screen is
  // drawn twelve times a second at most, and not at all when nothing on it moves.
  Q_PROPERTY(qreal beat MEMBER beat_ NOTIFY beatChanged)
  Q_PROPERTY(QString fontFamily MEMBER fontFamily_ NOTIFY fontFamilyChanged)

 public:
  static constexpr double BeatsPerSecond = 12;

  QmlBridge();
  ~QmlBridge() override;

  Q_INVOKABLE void buttonClicked(QQuickItem* button, qreal x, qreal y) const;
  Q_INVOKABLE QUrl shader(const QString& name) const;
  // Whether `piece` lies within `window` and over none of its texts but those of `own`.
  Q_INVOKABLE bool isClear(QQuickItem* piece, QQuickItem* window, QQuickItem* own) const;

  void KeepBeat(double now);
  void SetCanvas(QQuickItem* canvas) { canvas_ = canvas; }
  const QString& FontFamily() const { return fontFamily_; }
  void SetFontFamily(const QString& family);
  void TakeTexts();

 signals:
  void beatChanged();
  void fontFamilyChanged();

 private:
  qreal beat_ = 0;
  QString fontFamily_;
  QQuickItem* canvas_ = nullptr;
  QQmlPropertyMap messages_;
  QQmlPropertyMap notices_;
};
