// Messages, questions and the save and open dialogs, behind an interface so that window tests can
// answer them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace velkaro {

// A choice of paper that a save dialog shows beside its file types, while the type it is for is
// the one chosen.
struct PaperOffer {
  QStringList names;     // the papers, as the command line names them
  QStringList captions;  // what the list shows for each name
  QString chosen;        // in: the name shown first; out: the one chosen
  QString filter;        // the file type the paper is for
};

// A choice of the page's layout that a save or print dialog offers: the window's sheet, or another
// layout that may carry a title, typed beside the choice.
struct PageOffer {
  QStringList names;     // the layouts, as the command line names them
  QStringList captions;  // what the list shows for each name
  QString chosen;        // in: the name shown first; out: the one chosen
  QString titled;  // the layout the title is for; the title field is open only while it is chosen
  QString title;   // in: the title shown first; out: the one typed
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void warn(QWidget* parent, const QString& title, const QString& text) = 0;
  // A message that tells of something done, closed with OK. A stand-in that does not override it
  // shows nothing.
  virtual void inform(QWidget* parent, const QString& title, const QString& text);
  // A question answered with yes or no; true for yes. A stand-in that does not answer says no.
  virtual bool ask(QWidget* parent, const QString& title, const QString& text);
  // The same question with no as the answer Enter gives, for a step that is seldom wanted. A
  // stand-in answers it as ask().
  virtual bool askNoByDefault(QWidget* parent, const QString& title, const QString& text);
  // The standard dialog for choosing a file to write; an empty name when cancelled. A stand-in
  // that does not answer cancels. The real dialog adds the chosen type's extension to a name
  // typed without one before it asks whether to replace an existing file.
  virtual QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                               const QString& filter);
  // The save dialog offering several file types (`filters` separated by ";;"): `selectedFilter`
  // comes in as the type shown first and goes out as the one chosen. A stand-in that does not
  // override it answers as saveFileName, with the first type kept.
  virtual QString saveFileOfType(QWidget* parent, const QString& title, const QString& suggested,
                                 const QString& filters, QString* selectedFilter);
  // The same dialog with `paper` offered beside the types. A stand-in that does not override it
  // answers as saveFileOfType, with the paper kept.
  virtual QString saveFileOnPaper(QWidget* parent, const QString& title, const QString& suggested,
                                  const QString& filters, QString* selectedFilter,
                                  PaperOffer* paper);
  // The same dialog with `page` offered too, under the types and the paper, for every type. A
  // stand-in that does not override it answers as saveFileOnPaper, with the page kept.
  virtual QString saveFileOnPage(QWidget* parent, const QString& title, const QString& suggested,
                                 const QString& filters, QString* selectedFilter, PaperOffer* paper,
                                 PageOffer* page);
  // The standard dialog for choosing a file to read (`filters` separated by ";;"); an empty name
  // when cancelled. A stand-in that does not answer cancels.
  virtual QString openFileName(QWidget* parent, const QString& title, const QString& filters);
};

class QtDialogs final : public Dialogs {
  Q_DECLARE_TR_FUNCTIONS(velkaro::QtDialogs)

 public:
  void warn(QWidget* parent, const QString& title, const QString& text) override;
  bool ask(QWidget* parent, const QString& title, const QString& text) override;
  bool askNoByDefault(QWidget* parent, const QString& title, const QString& text) override;
  void inform(QWidget* parent, const QString& title, const QString& text) override;
  QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                       const QString& filter) override;
  QString saveFileOfType(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filters, QString* selectedFilter) override;
  QString saveFileOnPaper(QWidget* parent, const QString& title, const QString& suggested,
                          const QString& filters, QString* selectedFilter,
                          PaperOffer* paper) override;
  QString saveFileOnPage(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filters, QString* selectedFilter, PaperOffer* paper,
                         PageOffer* page) override;
  QString openFileName(QWidget* parent, const QString& title, const QString& filters) override;
};

}  // namespace velkaro
