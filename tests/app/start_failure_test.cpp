#include "app/start_failure.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "core/store.h"
#include "engine/node.h"
#include "support/temp_dir.h"
#include "ui/frame/language.h"

namespace {

QStringList warnings;

void KeepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) warnings.append(message);
}

void StartQt() {
  if (qApp) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  static char name[] = "start-failure-test";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  new QGuiApplication(argc, argv);
  qInstallMessageHandler(KeepWarnings);
}

QPoint Middle(const Node& node) {
  const QQuickItem* item = node.Item();
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

TEST(StartFailure, TheWindowSaysWhyInThePlayersLanguageAndOnlyItsButtonEndsIt) {
  StartQt();
  const std::string place = "/home/player/.local/share/quinmora/store.sqlite";
  for (const int language : {LanguageBase::Simplified, LanguageBase::Traditional}) {
    bool tapped = false;
    bool timedOut = false;
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
      ASSERT_TRUE(window && window->isVisible());
      const Node scroll(window->findChild<QQuickItem*>("window"));
      EXPECT_EQ(scroll["sentence"].Text(), LanguageBase::GetString(Notice::StartNotAStore));
      EXPECT_EQ(scroll["place"].Text(), place);
      EXPECT_EQ(window->title().toStdString(), LanguageBase::GetString(Notice::CannotStart));
      // The whole scroll lies in the window.
      const QRectF shown = scroll.Item()->mapRectToScene(scroll.Item()->boundingRect());
      EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(shown));

      QTest::mouseClick(window, Qt::LeftButton, {}, Middle(scroll["sentence"]));
      QCoreApplication::processEvents();
      EXPECT_TRUE(window->isVisible());
      tapped = true;
      QTest::mouseClick(window, Qt::LeftButton, {}, Middle(scroll["btn_quit"]));
    });
    QTimer patience;
    patience.callOnTimeout([&] {
      timedOut = true;
      QCoreApplication::quit();
    });
    patience.start(5000);
    TellWhyTheGameCannotStart({Notice::StartNotAStore, place}, language);
    EXPECT_TRUE(tapped && !timedOut);
    EXPECT_EQ(LanguageBase::Language, language);
  }
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST(StartFailure, TheWordsNameTheCauseAndTheLanguageIsThePlayersWhenItCanBeRead) {
  const TempDir folder;
  const std::filesystem::path file = folder.Path() / "store.sqlite";
  ASSERT_FALSE(Store::Open(folder.Path()));
  Store::SetInt(LanguageBase::LanguageKey, LanguageBase::Traditional);
  ASSERT_FALSE(Store::Commit());
  Store::Close();

  const int held = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const Store::Failure inUse = Store::Open(folder.Path());
  ASSERT_TRUE(inUse);
  EXPECT_EQ(StoreCannotOpen(*inUse).words, Notice::StartInUse);
  EXPECT_EQ(StoreCannotOpen(*inUse).place, folder.Path().string());
  EXPECT_EQ(StartLanguage(folder.Path()), LanguageBase::Traditional);
  close(held);

  std::ofstream(file) << "my shopping list";
  const Store::Failure garbage = Store::Open(folder.Path());
  ASSERT_TRUE(garbage);
  EXPECT_EQ(StoreCannotOpen(*garbage).words, Notice::StartNotAStore);
  EXPECT_EQ(StoreCannotOpen(*garbage).place, file.string());
  EXPECT_EQ(StartLanguage(folder.Path()), LanguageBase::GetDeviceLanguage());

  // What has no words of its own is told in the store's.
  const Store::Failure notAFolder = Store::Open(file);
  ASSERT_TRUE(notAFolder);
  EXPECT_EQ(StoreCannotOpen(*notAFolder).words, Notice::StartOther);
  EXPECT_EQ(StoreCannotOpen(*notAFolder).place, *notAFolder);
  EXPECT_EQ(StartLanguage(""), LanguageBase::GetDeviceLanguage());
}

}  // namespace
