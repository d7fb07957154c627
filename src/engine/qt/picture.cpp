#include "engine/qt/picture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/qt/main_thread_fills.h"
#include "engine/qt/picture_store.h"
#include "engine/qt/resources.h"

namespace {

// Icons and faces come and go with list rows, and paintings with windows. The textures most recently shown
// are kept, the small ones and the paintings each up to their own bytes, so that no painting pushes out the
// icons; the others are read again from the picture store, or rendered again, when they come back.
constexpr qint64 KeptBytes = 24 << 20;
constexpr qint64 KeptPaintingBytes = 24 << 20;

// Above this, a picture is a painting.
constexpr int LargestKeptArea = 260 * 260;

// Dragging the window's edge renders the pictures again only at these steps of the density.
constexpr qreal DensityStep = 0.125;

qreal screenDensity = 1;

using KeptTextures = std::list<std::pair<const Look*, std::shared_ptr<QSGTexture>>>;

struct CachedTexture {
  std::weak_ptr<QSGTexture> shown;
  std::optional<KeptTextures::iterator> kept;
};

std::map<Look, CachedTexture> textures;

// The most recently shown first.
struct Shelf {
  const qint64 most;
  KeptTextures kept;
  qint64 bytes = 0;
};
Shelf small{KeptBytes};
Shelf paintings{KeptPaintingBytes};

bool IsPainting(const Look& look) { return look.width * look.height > LargestKeptArea; }

// A picture rendered for the screen is drawn at its pixels' own size, which may differ from the item's by a
// fraction of a pixel. Drawn at the item's, it would be scaled afresh in every frame that repaints it, at
// many times the cost of a copy; one rendered at another density, or in less detail, is scaled all the same.
QRectF DrawnArea(const QRectF& area, QSize pixels) {
  const QSizeF drawn = QSizeF(pixels) / screenDensity;
  const bool withinPixel = std::abs(drawn.width() - area.width()) * screenDensity <= 1 &&
                           std::abs(drawn.height() - area.height()) * screenDensity <= 1;
  return withinPixel ? QRectF(area.topLeft(), drawn) : area;
}

void Keep(std::map<Look, CachedTexture>::iterator entry, std::shared_ptr<QSGTexture> texture) {
  CachedTexture& cached = entry->second;
  Shelf& shelf = IsPainting(entry->first) ? paintings : small;
  KeptTextures& kept = shelf.kept;
  if (cached.kept) return kept.splice(kept.begin(), kept, *cached.kept);
  cached.kept = kept.emplace(kept.begin(), &entry->first, std::move(texture));
  shelf.bytes += entry->first.Bytes();
  while (shelf.bytes > shelf.most && kept.size() > 1) {
    const Look& oldest = *kept.back().first;
    shelf.bytes -= oldest.Bytes();
    kept.pop_back();
    const auto found = textures.find(oldest);
    found->second.kept.reset();
    if (found->second.shown.expired()) textures.erase(found);
  }
}

std::shared_ptr<QSGTexture> TextureOf(const Placement& placement, const Look& look,
                                      const QQuickWindow& window, bool kept) {
  const auto entry = textures.try_emplace(look).first;
  CachedTexture& cached = entry->second;
  if (auto texture = cached.shown.lock()) {
    if (cached.kept) Keep(entry, texture);
    return texture;
  }
  QImage image = PictureStore::Read(look);
  if (image.isNull()) {
    QSvgRenderer* drawing = Resources::Drawing(look.sprite);
    if (!drawing) {
      textures.erase(entry);
      return nullptr;
    }
    image = Render(*drawing, look);
    PictureStore::Keep(placement, look, image);
    if (IsPainting(look)) Resources::Release(look.sprite);
  }
  const std::shared_ptr<QSGTexture> texture(
      window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
  cached.shown = texture;
  if (kept) Keep(entry, texture);
  return texture;
}

// A picture rendered for the screen maps onto whole pixels of its render, one to one, but Qt's software
// painting takes its generic path for any filtered drawing, even one that only moves the render, at some six
// times the cost of a copy; and where the canvas is scaled to the screen it fetches every pixel through the
// filter, in strips that it hands out to its helper threads. Such a picture is drawn unfiltered, which gives
// the same pixels by a copy; one that its window or a press scales, or that was rendered at another density,
// keeps its filtering. The scale of the picture's ancestors can change in any frame, so the choice is made as
// each frame is drawn.
class PictureNode : public QSGNode {
 public:
  explicit PictureNode(const QQuickWindow& window) : image_(window.createImageNode()) {
    image_->setFiltering(QSGTexture::Linear);
    painted_ = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    setFlag(UsePreprocess, painted_);
  }

  void Show(std::shared_ptr<QSGTexture> texture, const QRectF& area, qreal pixelRatio) {
    if (texture != texture_) {
      image_->setTexture(texture.get());
      image_->setSourceRect(QRectF({0, 0}, texture->textureSize()));
      texture_ = std::move(texture);
    }
    image_->setRect(area);
    pixelRatio_ = pixelRatio;
    if (!image_->parent()) appendChildNode(image_);
    // With a graphics card the filtering stays as it was made.
    if (painted_) preprocess();
  }

  // Run for every picture in every frame: only the linear part of the ancestors' transforms is multiplied
  // out, as most of them only move what they hold.
  void preprocess() override {
    qreal xx = 1, xy = 0, yx = 0, yy = 1;
    for (const QSGNode* node = parent(); node; node = node->parent()) {
      if (node->type() != TransformNodeType) continue;
      const QMatrix4x4& m = static_cast<const QSGTransformNode*>(node)->matrix();
      if (m.isIdentity()) continue;
      const qreal a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
      const qreal topLeft = a * xx + b * yx, topRight = a * xy + b * yy;
      yx = c * xx + d * yx;
      yy = c * xy + d * yy;
      xx = topLeft;
      xy = topRight;
    }
    const QSizeF shown = image_->rect().size() * pixelRatio_;
    const QSize pixels = texture_->textureSize();
    const bool oneToOne = std::abs(xy) < 1e-9 && std::abs(yx) < 1e-9 &&
                          std::abs(std::abs(xx) * shown.width() - pixels.width()) < 0.01 &&
                          std::abs(std::abs(yy) * shown.height() - pixels.height()) < 0.01;
    Filter(oneToOne ? QSGTexture::Nearest : QSGTexture::Linear);
  }

 private:
  // Qt repaints an image node whose filtering is set, even to what it was.
  void Filter(QSGTexture::Filtering filtering) {
    if (image_->filtering() != filtering) image_->setFiltering(filtering);
  }

  QSGImageNode* image_;
  std::shared_ptr<QSGTexture> texture_;
  bool painted_ = false;
  qreal pixelRatio_ = 1;
};

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &Picture::changed, this, [this] {
    update();
    AskAhead();
  });
}

Picture::~Picture() { ShareFills(false); }

void Picture::componentComplete() {
  QQuickItem::componentComplete();
  ShareFills(longFills_ && isVisible());
}

void Picture::ShareFills(bool sharing) {
  static int sharingFills = 0;
  if (std::exchange(sharingFills_, sharing) == sharing) return;
  sharingFills += sharing ? 1 : -1;
  MainThreadFills::ShareOut(sharingFills > 0);
}

void Picture::SetScreenDensity(QQuickItem* canvas, qreal density) {
  const qreal stepped = std::ceil(density / DensityStep - 1e-3) * DensityStep;
  if (std::exchange(screenDensity, stepped) == stepped) return;
  ForgetTextures();
  PictureStore::SetDensity(stepped);
  for (Picture* picture : canvas->findChildren<Picture*>()) picture->update();
}

void Picture::ForgetTextures() {
  for (Shelf* shelf : {&small, &paintings}) {
    shelf->kept.clear();
    shelf->bytes = 0;
  }
  textures.clear();
}

// The game comes with the record of a tour of its windows, so that even its first session finds them drawn.
void Picture::KeepRendersIn(const QString& folder) {
  PictureStore::Open(folder, screenDensity, Resources::File("art/placements.txt"));
}

std::vector<Placement> Picture::PlacementsUnder(const QQuickItem& root, bool readAheadOnly) {
  std::vector<Placement> placements;
  for (const Picture* picture : root.findChildren<Picture*>()) {
    if ((picture->readAhead_ || !readAheadOnly) && !picture->sprite_.isEmpty() && !picture->size().isEmpty())
      placements.push_back(picture->Placed());
  }
  return placements;
}

void Picture::RenderAhead(const QQuickItem& root) {
  if (PictureStore::IsOpen()) PictureStore::RenderAhead(PlacementsUnder(root, false));
}

void Picture::ReadAhead(const QQuickItem& root) { PictureStore::ReadAhead(PlacementsUnder(root, true)); }

void Picture::WaitForRenderAhead() { PictureStore::WaitUntilIdle(); }

Placement Picture::Placed() const {
  return {sprite_, size(), detail_, static_cast<int>(fillMode_), mirrored_, upsideDown_};
}

// A picture that comes into sight, as the window that holds it opens or its row is filled, has its render
// read on the worker while the opening goes on, so that the frame that shows it finds the pixels unpacked.
void Picture::AskAhead() const {
  if (!window() || !isVisible() || sprite_.isEmpty() || size().isEmpty() || !PictureStore::IsOpen()) return;
  const Look look = LookAt(Placed(), screenDensity);
  if (look.width <= 0 || look.height <= 0) return;
  const auto found = textures.find(look);
  if (found == textures.end() || (found->second.shown.expired() && !found->second.kept))
    PictureStore::Ask(look);
}

// A hidden picture lets its texture go, so that the pixels in memory are those shown and the smaller ones
// kept for a while; a window that closes gives its paintings back.
QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const Placement placement = Placed();
  const Look look = LookAt(placement, screenDensity);
  const bool shows = !sprite_.isEmpty() && look.width > 0 && look.height > 0;
  auto texture = !isVisible() || !shows ? nullptr : TextureOf(placement, look, *window(), kept_);
  // What a picture kept hidden shows stays alive in the textures shown, to be found again as it comes back.
  if (keptHidden_ && (isVisible() || !shows)) held_ = texture;
  if (!texture) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
  const QRectF area = DrawnArea(boundingRect(), texture->textureSize());
  node->Show(std::move(texture), area, window()->effectiveDevicePixelRatio());
  return node;
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemVisibleHasChanged) {
    ShareFills(longFills_ && data.boolValue);
    update();
    if (data.boolValue) AskAhead();
  }
  QQuickItem::itemChange(change, data);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) {
    update();
    AskAhead();
  }
}
