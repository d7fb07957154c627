// Draws pictures side by side with the game's own SVG renderer, for judging art as a player will see it.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace {

constexpr int Gap = 8;
constexpr int CaptionHeight = 18;

// Returns false for a file that is missing or is no valid SVG; nothing is drawn for it then, and
// the caller goes on with the rest.
bool DrawFitted(QPainter& painter, const QString& file, const QRect& cell) {
  QSvgRenderer picture(file);
  picture.setAspectRatioMode(Qt::KeepAspectRatio);
  picture.render(&painter, cell);
  return picture.isValid();
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this while the application is being built, so it has to be set before.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  QCommandLineParser options;
  options.addHelpOption();
  options.addOptions({{"cell", "Size of one picture.", "WxH", "160x160"},
                      {"columns", "Pictures in a row.", "N", "8"},
                      {"back", "Backdrop colours, taken in turn.", "A,B,...", "#F3EBD8"}});
  options.addPositionalArgument("sheet", "The PNG to write.");
  options.addPositionalArgument("pictures", "SVG files; a.svg+b.svg lays b over a.", "pictures...");
  options.process(application);

  QStringList pictures = options.positionalArguments();
  const QStringList sides = options.value("cell").split('x');
  // Showing the help ends the process, so from here on there is at least one picture and the cell
  // has two sides.
  if (pictures.size() < 2 || sides.size() != 2) options.showHelp(1);
  const QString output = pictures.takeFirst();
  const QStringList backs = options.value("back").split(',');
  const QSize size(sides[0].toInt(), sides[1].toInt());
  const QSize step = size + QSize(Gap, Gap + CaptionHeight);
  const int count = static_cast<int>(pictures.size());
  // Text that is no number reads as 0 and becomes one column.
  const int columns = std::clamp(options.value("columns").toInt(), 1, count);

  // The rows are rounded up: 10 pictures in 8 columns take (10 + 7) / 8 = 2 rows.
  QImage sheet(step.width() * columns, step.height() * ((count + columns - 1) / columns),
               QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  bool allDrawn = true;
  for (int i = 0; i < count; ++i) {
    const QRect cell(QPoint(i % columns * step.width(), i / columns * step.height()), size);
    const QStringList layers = pictures[i].split('+');
    painter.fillRect(cell, QColor(backs[i % backs.size()]));
    // The &= calls DrawFitted even after a failure, where && would skip the layers that remain.
    for (const QString& layer : layers) allDrawn &= DrawFitted(painter, layer, cell);
    // The caption is the name of the top layer alone: a.svg+b.svg reads "b".
    painter.drawText(cell.bottomLeft() + QPoint(0, CaptionHeight - 2), QFileInfo(layers.last()).baseName());
  }
  return sheet.save(output) && allDrawn ? 0 : 1;
}
