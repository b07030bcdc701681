// The real save dialog: a name typed without an extension gets the chosen type's, and the dialog
// asks before that name replaces a file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/qt/dialogs.h"

namespace velkaro {
namespace {

// Runs `act` on the first modal window of type T, once it is open; whatever is still open after
// ten seconds is closed, so a dialog that never comes fails the test instead of hanging it. The
// watch ends with `owner`.
template <typename T>
void whenOpen(QObject& owner, std::function<void(T&)> act) {
  auto* poll = new QTimer(&owner);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(poll, &QTimer::timeout, [poll, waited, act] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->deleteLater();
      poll->stop();
      act(*dialog);
    } else if (waited.elapsed() > 10000) {
      poll->stop();
      poll->deleteLater();
      if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) open->reject();
    }
  });
  poll->start(10);
}

// Presses the dialog's Save button.
void pressSave(QFileDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  for (QAbstractButton* button : buttons->buttons()) {
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
  }
}

const QString kTypes = QStringLiteral("PDF 文書 (*.pdf);;PNG 画像 (*.png);;SVG 画像 (*.svg)");

class SaveDialogTest : public ::testing::Test {
 protected:
  SaveDialogTest() {
    QFile old(folder.filePath(QStringLiteral("sheet1.png")));
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
  }

  // Opens the dialog with PDF shown first, picks the type `typeRow` as a person does (the arrow
  // key on the type list), types "sheet1" and presses Save; answers a question with `replace`.
  QString typeSheet1(int typeRow, QMessageBox::StandardButton replace) {
    whenOpen<QFileDialog>(watches, [this, typeRow, replace](QFileDialog& dialog) {
      suffixes << dialog.defaultSuffix();
      auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      for (int k = 0; k < typeRow; ++k) QTest::keyClick(types, Qt::Key_Down);
      suffixes << dialog.defaultSuffix();
      dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("sheet1");
      whenOpen<QMessageBox>(watches, [this, replace, &dialog](QMessageBox& question) {
        questions << question.text();
        question.button(replace)->click();
        if (replace == QMessageBox::No) dialog.reject();
      });
      pressSave(dialog);
    });
    QString type = QStringLiteral("PDF 文書 (*.pdf)");
    return QtDialogs().saveFileOfType(nullptr, QStringLiteral("保存"),
                                      folder.filePath(QStringLiteral("迷路.pdf")), kTypes, &type);
  }

  QTemporaryDir folder;
  QStringList suffixes;
  QStringList questions;
  QObject watches;  // ends the watches for dialogs before what they write to
};

TEST_F(SaveDialogTest, ANameWithoutItsExtensionGetsTheChosenTypesAndTheQuestionComes) {
  EXPECT_EQ(typeSheet1(1, QMessageBox::Yes), folder.filePath(QStringLiteral("sheet1.png")));
  EXPECT_EQ(suffixes, (QStringList{"pdf", "png"}));
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].contains(QStringLiteral("sheet1.png"))) << questions[0].toStdString();
}

TEST_F(SaveDialogTest, NotReplacingKeepsTheDialogFromChoosingTheFile) {
  EXPECT_EQ(typeSheet1(1, QMessageBox::No), QString());
  EXPECT_EQ(questions.size(), 1);
}

TEST_F(SaveDialogTest, ANameThatIsFreeUnderTheChosenTypeIsTakenWithoutAQuestion) {
  // sheet1.svg does not exist, although sheet1.png does.
  EXPECT_EQ(typeSheet1(2, QMessageBox::Yes), folder.filePath(QStringLiteral("sheet1.svg")));
  EXPECT_EQ(suffixes, (QStringList{"pdf", "svg"}));
  EXPECT_TRUE(questions.isEmpty());
}

TEST_F(SaveDialogTest, TheOneTypeDialogAddsItsExtensionToo) {
  QFile old(folder.filePath(QStringLiteral("sheet1.pdf")));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  whenOpen<QFileDialog>(watches, [this](QFileDialog& dialog) {
    suffixes << dialog.defaultSuffix();
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("sheet1");
    whenOpen<QMessageBox>(watches, [this](QMessageBox& question) {
      questions << question.text();
      question.button(QMessageBox::Yes)->click();
    });
    pressSave(dialog);
  });
  EXPECT_EQ(QtDialogs().saveFileName(nullptr, QStringLiteral("保存"),
                                     folder.filePath(QStringLiteral("迷路.pdf")),
                                     QStringLiteral("PDF 文書 (*.pdf)")),
            folder.filePath(QStringLiteral("sheet1.pdf")));
  EXPECT_EQ(suffixes, QStringList{"pdf"});
  EXPECT_EQ(questions.size(), 1);
}

// The paper sits in a row of its own under the types, shown while PDF is the type chosen; the
// paper chosen there comes back with the file.
TEST_F(SaveDialogTest, ThePaperIsOfferedWithPdfAndTheChoiceComesBack) {
  struct Seen {
    bool visible;
    QString paper;
  };
  std::vector<Seen> seen;
  QString label;
  bool below = false;
  whenOpen<QFileDialog>(watches, [&](QFileDialog& dialog) {
    auto* papers = dialog.findChild<QComboBox*>(QStringLiteral("paperCombo"));
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    const auto look = [&] {
      seen.push_back({papers->isVisible(), papers->currentData().toString()});
    };
    look();
    label = dialog.findChild<QLabel*>(QStringLiteral("paperLabel"))->text();
    below = papers->geometry().top() > types->geometry().bottom();
    QTest::keyClick(papers, Qt::Key_Up);  // from Letter to B4
    look();
    QTest::keyClick(types, Qt::Key_Down);  // PNG
    look();
    QTest::keyClick(types, Qt::Key_Up);  // PDF again
    look();
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("sheet2");
    pressSave(dialog);
  });
  PaperOffer offer{{"A4", "B4", "Letter"},
                   {"A4 (210 × 297 mm)", "B4 (257 × 364 mm)", "Letter (216 × 279 mm)"},
                   "Letter",
                   "PDF 文書 (*.pdf)"};
  QString type = QStringLiteral("PDF 文書 (*.pdf)");
  EXPECT_EQ(QtDialogs().saveFileOnPaper(nullptr, QStringLiteral("保存"),
                                        folder.filePath(QStringLiteral("迷路.pdf")), kTypes, &type,
                                        &offer),
            folder.filePath(QStringLiteral("sheet2.pdf")));
  EXPECT_EQ(offer.chosen, QStringLiteral("B4"));
  ASSERT_EQ(seen.size(), 4U);
  EXPECT_TRUE(seen[0].visible);
  EXPECT_EQ(seen[0].paper, QStringLiteral("Letter"));
  EXPECT_EQ(seen[1].paper, QStringLiteral("B4"));
  EXPECT_FALSE(seen[2].visible) << "hidden for PNG";
  EXPECT_TRUE(seen[3].visible);
  EXPECT_EQ(label, QStringLiteral("用紙:"));
  EXPECT_TRUE(below);
}

TEST_F(SaveDialogTest, CancellingKeepsThePaperAndADialogWithoutOneShowsNone) {
  bool anyPaper = true;
  whenOpen<QFileDialog>(watches, [&anyPaper](QFileDialog& dialog) {
    anyPaper = dialog.findChild<QComboBox*>(QStringLiteral("paperCombo")) != nullptr;
    dialog.reject();
  });
  QString type = QStringLiteral("PDF 文書 (*.pdf)");
  EXPECT_EQ(QtDialogs().saveFileOfType(nullptr, QStringLiteral("保存"),
                                       folder.filePath(QStringLiteral("迷路.pdf")), kTypes, &type),
            QString());
  EXPECT_FALSE(anyPaper);

  whenOpen<QFileDialog>(watches, [](QFileDialog& dialog) {
    QTest::keyClick(dialog.findChild<QComboBox*>(QStringLiteral("paperCombo")), Qt::Key_Down);
    dialog.reject();
  });
  PaperOffer offer{{"A4", "B4"}, {}, "A4", "PDF 文書 (*.pdf)"};
  EXPECT_EQ(QtDialogs().saveFileOnPaper(nullptr, QStringLiteral("保存"),
                                        folder.filePath(QStringLiteral("迷路.pdf")), kTypes, &type,
                                        &offer),
            QString());
  EXPECT_EQ(offer.chosen, QStringLiteral("A4"));
}

}  // namespace
}  // namespace velkaro
