#include "engine/qt/picture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/qt/resources.h"

namespace {

// Icons and faces come and go with list rows and are kept; a painting lives only while an item shows it.
constexpr int LargestKeptArea = 260 * 260;

// However dense the screen, no picture takes more than 20 MB.
constexpr qreal LargestArea = 5e6;

// Dragging the window's edge renders the pictures again only at these steps of the density.
constexpr qreal DensityStep = 0.125;

qreal screenDensity = 1;

struct Look {
  QString sprite;
  int width;
  int height;
  Picture::FillMode fillMode;
  bool mirrored;
  bool upsideDown;

  auto Tied() const { return std::tie(sprite, width, height, fillMode, mirrored, upsideDown); }
  bool operator<(const Look& other) const { return Tied() < other.Tied(); }
  bool IsPainting() const { return width * height > LargestKeptArea; }
};

struct CachedTexture {
  std::weak_ptr<QSGTexture> shown;
  std::shared_ptr<QSGTexture> kept;
};

std::map<Look, CachedTexture> textures;

QImage Render(QSvgRenderer& drawing, const Look& look) {
  QImage image(look.width, look.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  constexpr Qt::AspectRatioMode Modes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                           Qt::IgnoreAspectRatio};
  const QSizeF size = drawing.viewBoxF().size().scaled(image.size(), Modes[look.fillMode]);
  QPainter painter(&image);
  painter.translate(look.width / 2.0, look.height / 2.0);
  painter.scale(look.mirrored ? -1 : 1, look.upsideDown ? -1 : 1);
  drawing.render(&painter, QRectF({-size.width() / 2, -size.height() / 2}, size));
  return image;
}

std::shared_ptr<QSGTexture> TextureOf(const Look& look, const QQuickWindow& window) {
  CachedTexture& cached = textures[look];
  if (auto texture = cached.shown.lock()) return texture;
  QSvgRenderer* drawing = Resources::Drawing(look.sprite);
  if (!drawing) return nullptr;
  const std::shared_ptr<QSGTexture> texture(
      window.createTextureFromImage(Render(*drawing, look), QQuickWindow::TextureCanUseAtlas));
  cached.shown = texture;
  if (look.IsPainting()) {
    Resources::Release(look.sprite);
  } else {
    cached.kept = texture;
  }
  return texture;
}

class PictureNode : public QSGNode {
 public:
  explicit PictureNode(const QQuickWindow& window) : image_(window.createImageNode()) {
    image_->setFiltering(QSGTexture::Linear);
  }

  void Show(std::shared_ptr<QSGTexture> texture, const QRectF& area) {
    if (texture != texture_) {
      image_->setTexture(texture.get());
      image_->setSourceRect(QRectF({0, 0}, texture->textureSize()));
      texture_ = std::move(texture);
    }
    image_->setRect(area);
    if (!image_->parent()) appendChildNode(image_);
  }

 private:
  QSGImageNode* image_;
  std::shared_ptr<QSGTexture> texture_;
};

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &Picture::changed, this, &QQuickItem::update);
}

void Picture::SetScreenDensity(QQuickItem* canvas, qreal density) {
  const qreal stepped = std::ceil(density / DensityStep - 1e-3) * DensityStep;
  if (std::exchange(screenDensity, stepped) == stepped) return;
  ForgetTextures();
  for (Picture* picture : canvas->findChildren<Picture*>()) picture->update();
}

void Picture::ForgetTextures() { textures.clear(); }

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!isVisible()) return old;
  const qreal density =
      std::min(screenDensity * detail_, std::sqrt(LargestArea / std::max(1.0, width() * height())));
  const QSize pixels = (size() * density).toSize();
  const Look look{sprite_, pixels.width(), pixels.height(), fillMode_, mirrored_, upsideDown_};
  auto texture = sprite_.isEmpty() || pixels.isEmpty() ? nullptr : TextureOf(look, *window());
  if (!texture) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
  node->Show(std::move(texture), boundingRect());
  return node;
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemVisibleHasChanged && data.boolValue) update();
  QQuickItem::itemChange(change, data);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  if (now.size() != before.size()) update();
  QQuickItem::geometryChange(now, before);
}
