/*
 * Checks what the player is told when the game cannot start, from the cause to the window. One
 * test opens the window and taps it from inside its own event loop, one checks which language is
 * chosen when the store is locked or unreadable, and one spoils a data folder in several ways and
 * compares words and place. Store::Open and Store::Commit return something that tests true on
 * failure, so ASSERT_FALSE around them means that they worked.
 */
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
#include <functional>
#include <optional>

#include "core/store.h"
#include "driver/driver.h"
#include "engine/node.h"
#include "support/as_player.h"
#include "support/temp_dir.h"
#include "ui/frame/language.h"

namespace {

// Global because Qt takes a plain function as its message handler, which can't carry a list of its
// own.
QStringList warnings;

void KeepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) warnings.append(message);
}

// A process can have only one application object, so a second call does nothing. The handler goes
// in after StartQt, and messages from before that are not collected.
void StartQtKeepingWarnings() {
  if (qApp) return;
  StartQt("start-failure-test");
  qInstallMessageHandler(KeepWarnings);
}

QPoint Middle(const Node& node) {
  // The middle is taken in the item's own coordinates and then mapped, so offsets and scaling of
  // its parents count. An unscaled item of 200 by 40 at (100, 300) gives (200, 320).
  const QQuickItem* item = node.Item();
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

TEST(StartFailure, TheWindowSaysWhyInThePlayersLanguageAndOnlyItsButtonEndsIt) {
  StartQtKeepingWarnings();
  const std::string place = "/home/player/.local/share/quinmora/store.sqlite";
  for (const int language : {LanguageBase::Simplified, LanguageBase::Traditional}) {
    bool tapped = false;
    bool timedOut = false;
    // TellWhyTheGameCannotStart blocks until its window is done with, so the taps are queued
    // beforehand and run once its event loop turns.
    QTimer::singleShot(0, [&] {
      auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
      // A failed assertion leaves only this lambda. The window then stays until the patience timer
      // quits, and tapped is still false.
      ASSERT_TRUE(window && window->isVisible());
      const Node scroll(window->findChild<QQuickItem*>("window"));
      EXPECT_EQ(scroll["sentence"].Text(), LanguageBase::GetString(Notice::StartNotAStore));
      EXPECT_EQ(scroll["place"].Text(), place);
      EXPECT_EQ(window->title().toStdString(), LanguageBase::GetString(Notice::CannotStart));
      // The whole scroll lies in the window.
      const QRectF shown = scroll.Item()->mapRectToScene(scroll.Item()->boundingRect());
      EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(shown));

      QTest::mouseClick(window, Qt::LeftButton, {}, Middle(scroll["sentence"]));
      // If the tap on the sentence did close the window, this lets it happen before the check.
      QCoreApplication::processEvents();
      EXPECT_TRUE(window->isVisible());
      // Set before the last tap, as that one ends the window.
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
    // Both are needed: the taps were made, and it was the button and not the timer that ended the
    // loop.
    EXPECT_TRUE(tapped && !timedOut);
    EXPECT_EQ(LanguageBase::Language, language);
  }
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST(StartFailure, TheLanguageIsThePlayersWhenItCanBeRead) {
  const TempDir folder;
  ASSERT_FALSE(Store::Open(folder.Path()));
  Store::SetInt(LanguageBase::LanguageKey, LanguageBase::Traditional);
  ASSERT_FALSE(Store::Commit());
  Store::Close();

  // A flock belongs to the opened descriptor and not to the process, so this one keeps out the
  // store even though the same process opens it.
  const int held = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  ASSERT_TRUE(Store::Open(folder.Path()));
  EXPECT_EQ(StoreCannotOpen().words, Notice::StartInUse);
  EXPECT_EQ(StartLanguage(folder.Path()), LanguageBase::Traditional);
  close(held);

  std::ofstream(folder.Path() / "store.sqlite") << "my shopping list";
  EXPECT_EQ(StartLanguage(folder.Path()), LanguageBase::GetDeviceLanguage());
  EXPECT_EQ(StartLanguage(""), LanguageBase::GetDeviceLanguage());
}

// Each cause has words of its own, in both scripts, about the folder or the file that is at fault.
TEST(StartFailure, TheWordsNameTheCauseAndWhatItIsAbout) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& folder)> make;
    TextId words;
    bool aboutTheFile;
    // Mode bits do not hold back root, so the cases that rest on chmod need AsPlayer.
    bool asPlayer = false;
  };
  const Case cases[] = {
      {"garbage", [](const auto& folder) { std::ofstream(folder / "store.sqlite") << "my shopping list"; },
       Notice::StartNotAStore, true},
      {"a folder for the file",
       [](const auto& folder) { std::filesystem::create_directory(folder / "store.sqlite"); },
       Notice::StartNotAFile, true},
      {"a file for the folder",
       [](const auto& folder) {
         std::filesystem::remove(folder);
         std::ofstream(folder) << "";
       },
       Notice::StartNotAFolder, false},
      {"a folder that may not be opened", [](const auto& folder) { chmod(folder.c_str(), 0); },
       Notice::StartFolderUnreadable, false, true},
      {"a folder that may not be written", [](const auto& folder) { chmod(folder.c_str(), 0555); },
       Notice::StartFolderReadOnly, false, true},
  };
  for (const Case& c : cases) {
    const TempDir temp;
    // A folder inside the temporary one, so that a case can replace it or close it off without
    // touching the TempDir itself.
    const std::filesystem::path folder = temp.Path() / "data";
    std::filesystem::create_directory(folder);
    {
      std::optional<AsPlayer> player;
      if (c.asPlayer) player.emplace(temp.Path());
      c.make(folder);
      EXPECT_TRUE(Store::Open(folder)) << c.what;
      // Permissions are restored before the failure is asked for, so the words must come from what
      // Open met and not from a new look at the folder.
      chmod(folder.c_str(), 0755);
    }
    const StartFailure failure = StoreCannotOpen();
    EXPECT_EQ(failure.words, c.words) << c.what;
    EXPECT_EQ(failure.place, (c.aboutTheFile ? folder / "store.sqlite" : folder).string()) << c.what;
  }

  const TempDir temp;
  if (MarkImmutable(temp.Path(), true)) {
    EXPECT_TRUE(Store::Open(temp.Path()));
    EXPECT_EQ(StoreCannotOpen().words, Notice::StartFolderImmutable);
    // An immutable folder cannot be deleted, so the mark comes off before TempDir cleans up.
    MarkImmutable(temp.Path(), false);
  }
}

}  // namespace
