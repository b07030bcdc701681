// Texts drawn as outlines and picture files read, both made grey for the cell stencils.
#include "platform/qt/stencil_images.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "engine/cell_stencil.h"
#include "platform/result.h"

namespace velkaro {

// The context of the pictures' texts in the translations.
class StencilImages {
  Q_DECLARE_TR_FUNCTIONS(velkaro::StencilImages)
};

namespace {

// The size the text's outlines are laid out at before they are scaled to the maze.
constexpr int kLayoutPixels = 200;
// A bold outline's pen, as a part of the font's size.
constexpr double kBoldPen = 1.0 / 16.0;
// Raster pictures larger than this many pixels a cell are reduced first.
constexpr int kMostPixelsPerCell = 16;

// The room a picture is fitted into, in cells along each side.
int roomOf(int n) { return std::max(1, n - 2); }

// The grey of `picture` laid over white paper: transparent parts are white, half-transparent
// ones their colour blended with white, opaque ones the grey of their colour.
GreyImage greyOfPicture(const QImage& picture) {
  QImage paper(picture.size(), QImage::Format_RGB32);
  if (picture.hasAlphaChannel()) {
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, picture);
  } else {
    paper = picture.convertToFormat(QImage::Format_RGB32);
  }
  GreyImage image{paper.width(), paper.height(), {}};
  image.bytes.resize(static_cast<std::size_t>(image.width) *
                     static_cast<std::size_t>(image.height));
  std::uint8_t* grey = image.bytes.data();
  for (int y = 0; y < paper.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(paper.constScanLine(y));
    for (int x = 0; x < paper.width(); ++x) *grey++ = static_cast<std::uint8_t>(qGray(line[x]));
  }
  return image;
}

// A size with the longer side `longSide` pixels, in the proportions of `size`.
QSize withLongSide(QSizeF size, int longSide) {
  const double scale = longSide / std::max(size.width(), size.height());
  return {std::max(1, static_cast<int>(std::lround(size.width() * scale))),
          std::max(1, static_cast<int>(std::lround(size.height() * scale)))};
}

// A file's name or a library's reason as one line of a message: control characters become spaces.
QString oneLine(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  }
  return text;
}

QString unreadable(const QString& name, const QString& reason) {
  return reason.trimmed().isEmpty()
             ? StencilImages::tr("絵を読めません: %1").arg(oneLine(name))
             : StencilImages::tr("絵を読めません: %1 (%2)").arg(oneLine(name), oneLine(reason));
}

// Keeps the image and SVG libraries' own messages off the terminal while a picture is read, so
// that a refusal is said once, in its own line, with the libraries' first message kept as its
// reason when the reader has none. Qt's messages are taken by a handler; libpng writes its errors
// straight to stderr, which is sent to a scratch file for as long (other threads' lines written
// in those milliseconds would go there too; the program reads pictures on one thread).
class QuietPictureReading {
 public:
  QuietPictureReading() {
    message_.clear();
    previous_ = qInstallMessageHandler(&QuietPictureReading::take);
    std::fflush(stderr);
    scratch_ = std::tmpfile();
    if (scratch_ != nullptr) saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0 && ::dup2(::fileno(scratch_), STDERR_FILENO) < 0) {
      ::close(saved_);
      saved_ = -1;
    }
  }
  ~QuietPictureReading() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
    }
    if (scratch_ != nullptr) std::fclose(scratch_);
    qInstallMessageHandler(previous_);
  }
  QuietPictureReading(const QuietPictureReading&) = delete;
  QuietPictureReading& operator=(const QuietPictureReading&) = delete;

  // The first message the libraries gave since the reading began, through Qt or on stderr.
  QString message() const {
    if (!message_.isEmpty() || saved_ < 0) return message_;
    std::fflush(stderr);
    std::array<char, 512> written{};
    const ssize_t size = ::pread(::fileno(scratch_), written.data(), written.size(), 0);
    if (size <= 0) return {};
    return QString::fromLocal8Bit(written.data(), size).section(QLatin1Char('\n'), 0, 0).trimmed();
  }

 private:
  static void take(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
      if (previous_ != nullptr) previous_(type, context, text);
      return;
    }
    if (type != QtDebugMsg && message_.isEmpty()) message_ = text;
  }
  static inline QtMessageHandler previous_ = nullptr;
  static inline QString message_;
  std::FILE* scratch_ = nullptr;
  int saved_ = -1;
};

// The bytes of the picture file at `path`. Only a regular file (after symbolic links) of at most
// kMostPictureBytes is opened: a FIFO, a device or a folder is refused by its status before it
// is opened, so that none can keep the reading waiting or be read as a picture. The open file is
// looked at again, in case the path changed in between.
Result<QByteArray> pictureBytes(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const QString shown = oneLine(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) {
    return failure(StencilImages::tr("ファイルが見つかりません: %1").arg(shown));
  }
  const auto check = [&]() -> Result<> {
    if (!S_ISREG(status.st_mode)) {
      return failure(StencilImages::tr("絵は普通のファイルにしてください: %1").arg(shown));
    }
    if (status.st_size > kMostPictureBytes) {
      return failure(StencilImages::tr("絵のファイルが %2 MiB を超えています: %1")
                         .arg(shown)
                         .arg(kMostPictureBytes / kMebibyte));
    }
    return {};
  };
  if (Result<> fits = check(); !fits) return failure(fits.error());
  const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    const QString reason = qt_error_string(errno);
    return failure(unreadable(QFileInfo(path).fileName(), reason));
  }
  QFile file;
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return failure(unreadable(QFileInfo(path).fileName(), file.errorString()));
  }
  if (::fstat(descriptor, &status) != 0) {
    const QString reason = qt_error_string(errno);
    return failure(unreadable(QFileInfo(path).fileName(), reason));
  }
  if (Result<> fits = check(); !fits) return failure(fits.error());
  QByteArray bytes = file.read(kMostPictureBytes + 1);
  if (bytes.size() > kMostPictureBytes) {  // it grew after its status was read
    status.st_size = bytes.size();
    return failure(check().error());
  }
  return bytes;
}

// The local part of an XML name: "image" of "svg:image", "href" of "xlink:href".
QStringView localName(QStringView qualified) {
  const qsizetype colon = qualified.lastIndexOf(QLatin1Char(':'));
  return colon < 0 ? qualified : qualified.mid(colon + 1);
}

// A `url(` in CSS or an attribute that points anywhere but into the document, or @import.
bool cssReachesOutside(QStringView css) {
  static const QRegularExpression outside(QStringLiteral(R"(@import|url\s*\(\s*['"]?\s*(?!#))"),
                                          QRegularExpression::CaseInsensitiveOption);
  return outside.match(css).hasMatch();
}

// Whether a data: URI that an <image> holds is a PNG or JPEG picture of a size that may be
// decoded. The SVG renderer decodes everything after "base64," by its content, which could be
// another SVG with references of its own.
bool embeddedPictureIsSafe(QStringView uri) {
  const qsizetype start = uri.lastIndexOf(QLatin1String("base64,"));
  if (start < 0) return true;  // the renderer decodes only base64
  QByteArray data = QByteArray::fromBase64(uri.mid(start + 7).toLatin1());
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer);
  if (format != "png" && format != "jpeg") return false;
  QImageReader reader(&buffer, format);
  const QSize size = reader.size();
  return size.isValid() && static_cast<qint64>(size.width()) * size.height() <= kMostPicturePixels;
}

// Refuses an SVG that would make the renderer reach outside its own bytes: any href that is not
// a #fragment or a data: URI (so <image>, <use> and <a> of files or addresses), a picture inside
// one that is not PNG or JPEG, a style sheet, @import or url() of anything but a #fragment, a
// font by URI, and a DOCTYPE that declares entities.
Result<> selfContainedSvg(const QByteArray& bytes, const QString& name) {
  const auto refers = [&](const QString& what) {
    return failure(StencilImages::tr("SVG が外のもの (%2) を参照しています: %1")
                       .arg(oneLine(name), oneLine(what)));
  };
  QXmlStreamReader xml(bytes);
  xml.setNamespaceProcessing(false);  // as the renderer reads it: xlink:href by its full name
  int inStyle = 0;
  QString style;  // a <style> element's text, which may come in several pieces
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::DTD:
        if (!xml.entityDeclarations().isEmpty() || !xml.notationDeclarations().isEmpty() ||
            xml.text().contains(QLatin1String("<!ENTITY"))) {
          return failure(StencilImages::tr("SVG が実体を宣言しています: %1").arg(oneLine(name)));
        }
        break;
      case QXmlStreamReader::ProcessingInstruction:
        if (xml.processingInstructionTarget() == QLatin1String("xml-stylesheet")) {
          return refers(QStringLiteral("<?xml-stylesheet?>"));
        }
        break;
      case QXmlStreamReader::StartElement: {
        const QStringView element = localName(xml.qualifiedName());
        if (element == QLatin1String("font-face-uri"))
          return refers(QStringLiteral("<font-face-uri>"));
        if (element == QLatin1String("style")) ++inStyle;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
          const QStringView value = attribute.value();  // as the renderer takes it, untrimmed
          if (localName(attribute.qualifiedName()) == QLatin1String("href")) {
            const bool inside =
                value.startsWith(QLatin1Char('#')) ||
                (value.startsWith(QLatin1String("data:")) &&
                 (element != QLatin1String("image") || embeddedPictureIsSafe(value)));
            if (!inside) return refers(QLatin1Char('<') + element.toString() + QLatin1Char('>'));
          } else if (cssReachesOutside(value)) {
            return refers(attribute.qualifiedName().toString());
          }
        }
        break;
      }
      case QXmlStreamReader::EndElement:
        if (localName(xml.qualifiedName()) == QLatin1String("style") && --inStyle == 0) {
          if (cssReachesOutside(style)) return refers(QStringLiteral("<style>"));
          style.clear();
        }
        break;
      case QXmlStreamReader::Characters:
        if (inStyle > 0) style += xml.text();
        break;
      default:
        break;
    }
  }
  if (xml.hasError()) return failure(unreadable(name, xml.errorString()));
  return {};
}

// An SVG drawn from its own bytes, after they are checked to hold nothing from outside; the
// renderer never sees the file's path, so it has no folder to resolve a reference in either.
Result<GreyImage> svgPicture(const QByteArray& bytes, const QString& name, int n,
                             const QuietPictureReading& quiet) {
  if (Result<> alone = selfContainedSvg(bytes, name); !alone) return failure(alone.error());
  QSvgRenderer renderer(bytes);
  const QSizeF size = renderer.viewBoxF().size();
  if (!renderer.isValid() || size.isEmpty()) {
    return failure(unreadable(name, quiet.message()));
  }
  QImage image(withLongSide(size, roomOf(n) * kStencilPixelsPerCell),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
  painter.end();
  return greyOfPicture(image);
}

// A PNG or JPEG picture from its bytes, its size looked at before it is decoded.
Result<GreyImage> rasterPicture(QByteArray& bytes, const QByteArray& format, const QString& name,
                                int n, const QuietPictureReading& quiet) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);  // the format found, never another library
  reader.setAutoTransform(true);           // a photo's own orientation
  const QSize declared = reader.size();
  if (declared.isValid() &&
      static_cast<qint64>(declared.width()) * declared.height() > kMostPicturePixels) {
    return failure(StencilImages::tr("絵が大きすぎます (%2 × %3 画素、%4 画素まで): %1")
                       .arg(oneLine(name))
                       .arg(declared.width())
                       .arg(declared.height())
                       .arg(QLocale().toString(kMostPicturePixels)));
  }
  QImage picture = reader.read();
  if (picture.isNull()) {
    const QString reason =
        reader.error() == QImageReader::UnknownError ? quiet.message() : reader.errorString();
    return failure(unreadable(name, reason));
  }
  const int most = roomOf(n) * kMostPixelsPerCell;
  if (std::max(picture.width(), picture.height()) > most) {
    picture = picture.convertToFormat(QImage::Format_ARGB32)
                  .scaled(withLongSide(picture.size(), most), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
  }
  return greyOfPicture(picture);
}

}  // namespace

Result<TextStencil> TextStencil::layOut(const QString& text, const QFont& font,
                                        QFont::Weight weight) {
  QStringList lines =
      QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n');
  while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  if (lines.size() > kStencilLines) {
    return failure(StencilImages::tr("文字は %1 行までです。").arg(kStencilLines));
  }
  QFont layoutFont(font);
  layoutFont.setPixelSize(kLayoutPixels);
  const QFontMetricsF metrics(layoutFont);
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  QPainterPath outlines;
  outlines.setFillRule(Qt::WindingFill);  // strokes of a glyph may overlap
  for (int i = 0; i < lines.size(); ++i) {
    const double x = (widest - metrics.horizontalAdvance(lines[i])) / 2.0;
    outlines.addText(x, metrics.ascent() + i * metrics.lineSpacing(), layoutFont, lines[i]);
  }
  const double pen = std::max(
      0.0, kBoldPen * kLayoutPixels * (weight - QFont::Normal) / (QFont::Bold - QFont::Normal));
  const QRectF ink = outlines.boundingRect().adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2);
  if (outlines.isEmpty() || ink.isEmpty()) {
    return failure(StencilImages::tr("文字を入れてください。"));
  }
  return TextStencil(outlines, ink, pen);
}

QSize TextStencil::pictureSize(int n) const {
  return withLongSide(ink_.size(), roomOf(n) * kStencilPixelsPerCell);
}

GreyImage TextStencil::image(int n) const {
  const QSize size = pictureSize(n);
  // Pixels are in or out by their centres, with no smoothing: the cells count whole pixels
  // anyway, and smoothing the outlines would cost several times the rest of the stamp.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(size.width() / ink_.width(), size.height() / ink_.height());
  painter.translate(-ink_.topLeft());
  painter.fillPath(outlines_, Qt::black);
  if (pen_ > 0) {
    painter.strokePath(outlines_,
                       QPen(Qt::black, pen_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  painter.end();
  return greyOfPicture(image);
}

double TextStencil::letterCells(int n) const {
  const QSize size = pictureSize(n);
  return kLayoutPixels * (size.height() / ink_.height()) *
         fitPicture(size.width(), size.height(), n).scale;
}

Result<GreyImage> textStencilImage(const QString& text, const QFont& font, QFont::Weight weight,
                                   int n) {
  Result<TextStencil> laidOut = TextStencil::layOut(text, font, weight);
  if (!laidOut) return failure(laidOut.error());
  return laidOut->image(n);
}

Result<GreyImage> pictureStencilImage(const QString& path, int n) {
  const QuietPictureReading quiet;
  Result<QByteArray> bytes = pictureBytes(path);
  if (!bytes) return failure(bytes.error());
  const QString name = QFileInfo(path).fileName();
  QBuffer buffer(&*bytes);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer);
  buffer.close();
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (format == "svg" || format == "svgz" || suffix == QLatin1String("svg") ||
      suffix == QLatin1String("svgz")) {
    return svgPicture(*bytes, name, n, quiet);
  }
  if (format == "png" || format == "jpeg") return rasterPicture(*bytes, format, name, n, quiet);
  if (format.isEmpty()) return failure(unreadable(name, quiet.message()));
  return failure(StencilImages::tr("絵は PNG、JPEG か SVG にしてください: %1").arg(oneLine(name)));
}

}  // namespace velkaro
