#pragma once

#include <QQuickItem>

#include <memory>
#include <vector>

class QSGTexture;
struct Placement;

// Shows the drawing at a resource path, rendered for the pixels that it covers when it is first seen.
// To animate one, change its `scale`: a change of its size renders it anew.
class Picture : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString sprite MEMBER sprite_ NOTIFY changed)
  Q_PROPERTY(FillMode fillMode MEMBER fillMode_ NOTIFY changed)
  Q_PROPERTY(bool mirrored MEMBER mirrored_ NOTIFY changed)
  Q_PROPERTY(bool upsideDown MEMBER upsideDown_ NOTIFY changed)
  // Rendered pixels for each pixel shown: less for a vast soft painting, more for one that is zoomed into.
  Q_PROPERTY(qreal detail MEMBER detail_ NOTIFY changed)
  // Kept read and unpacked while the scene lasts, so that the frame that first shows it does not wait for its
  // file: for the few large pictures that appear together, as the map's, those that every window shows, and
  // the many small ones that one window shows at once, as the sea ladder's.
  Q_PROPERTY(bool readAhead MEMBER readAhead_)
  // Keeps its texture while it is hidden, for a painting that comes back all at once and that the shelf of
  // those shown last would not keep: the sect view's mountain, which the map's paintings push off it.
  Q_PROPERTY(bool keptHidden MEMBER keptHidden_)
  // Kept among the textures shown last once it is hidden, to be shown again at once: not for a painting that
  // comes back only when the next scene starts, such as the loading cover's.
  Q_PROPERTY(bool kept MEMBER kept_)
  // While it can be seen, Qt's painting shares its fill strips out to helpers (see `MainThreadFills`): for a
  // painting scaled with filtering over the whole screen, as the world map's.
  Q_PROPERTY(bool longFills MEMBER longFills_)

 public:
  enum FillMode { Fit, Cover, Stretch };
  Q_ENUM(FillMode)

  explicit Picture(QQuickItem* parent = nullptr);
  ~Picture() override;

  // Screen pixels for each canvas pixel; the pictures below `canvas` follow it.
  static void SetScreenDensity(QQuickItem* canvas, qreal density);
  static void ForgetTextures();

  // Keeps rendered pictures in `folder` from now on, for this run and the later ones, until the stage ends;
  // none when empty. The worker renders ahead for the window's density, so the window must have its own size.
  static void KeepRendersIn(const QString& folder);
  // Has every picture under `root` rendered on the worker thread, hidden or not, before it is needed.
  static void RenderAhead(const QQuickItem& root);
  // Once its scene has started: the pictures under `root` marked so are read ahead, in place of the others'.
  static void ReadAhead(const QQuickItem& root);
  static void WaitForRenderAhead();

 signals:
  void changed();

 protected:
  void componentComplete() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  // Of the pictures under `root` that have something to show, or of those of them marked `readAhead`.
  static std::vector<Placement> PlacementsUnder(const QQuickItem& root, bool readAheadOnly);

  Placement Placed() const;
  void AskAhead() const;
  void ShareFills(bool sharing);

  QString sprite_;
  FillMode fillMode_ = Fit;
  bool mirrored_ = false;
  bool upsideDown_ = false;
  qreal detail_ = 1;
  bool readAhead_ = false;
  bool keptHidden_ = false;
  std::shared_ptr<QSGTexture> held_;
  bool kept_ = true;
  bool longFills_ = false;
  bool sharingFills_ = false;  // counted among those shown that share their fills out
};
