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
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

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

// What a path that is no regular file names instead, as the reason it is no picture.
QString notAFile(const QString& path, mode_t mode) {
  QString shown = oneLine(path);
  const QFileInfo link(path);
  if (link.isSymLink()) {
    shown = StencilImages::tr("%1 (%2 へのリンク)").arg(shown, oneLine(link.symLinkTarget()));
  }
  if (S_ISDIR(mode))
    return StencilImages::tr("%1 はフォルダで、絵のファイルではありません。").arg(shown);
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return StencilImages::tr("%1 はデバイスで、絵のファイルではありません。").arg(shown);
  }
  if (S_ISFIFO(mode)) {
    return StencilImages::tr("%1 は FIFO (名前つきパイプ) で、絵のファイルではありません。")
        .arg(shown);
  }
  return StencilImages::tr("%1 は普通のファイルではなく、絵として読めません。").arg(shown);
}

// The status of the picture file at `path`, refused with its reason unless it is a regular file
// (after symbolic links) of at most kMostPictureBytes.
Result<> checkStatus(const QString& path, const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return failure(notAFile(path, status.st_mode));
  if (status.st_size > kMostPictureBytes) {
    return failure(StencilImages::tr("絵のファイルが %2 MiB を超えています: %1")
                       .arg(oneLine(path))
                       .arg(kMostPictureBytes / kMebibyte));
  }
  return {};
}

// The picture file at `path` opened for reading, or why not. Only a regular file (after symbolic
// links) of at most kMostPictureBytes is opened: a FIFO, a device or a folder is refused by its
// status before it is opened, so that none can keep the reading waiting or be read as a picture.
// The open file is looked at again, in case the path changed in between.
Result<> openPicture(const QString& path, QFile& file) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) {
    const int error = errno;
    if (error == ENOENT && QFileInfo(path).isSymLink()) {
      return failure(StencilImages::tr("リンクの先がありません: %1 (%2 へのリンク)")
                         .arg(oneLine(path), oneLine(QFileInfo(path).symLinkTarget())));
    }
    if (error == ENOENT || error == ENOTDIR) {
      return failure(StencilImages::tr("ファイルが見つかりません: %1").arg(oneLine(path)));
    }
    return failure(unreadable(path, qt_error_string(error)));
  }
  if (Result<> fits = checkStatus(path, status); !fits) return fits;
  const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return failure(unreadable(path, qt_error_string(errno)));
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return failure(unreadable(path, file.errorString()));
  }
  if (::fstat(descriptor, &status) != 0) return failure(unreadable(path, qt_error_string(errno)));
  return checkStatus(path, status);
}

// The bytes of the picture file at `path`, read whole once openPicture has let it be opened.
Result<QByteArray> pictureBytes(const QString& path) {
  QFile file;
  if (Result<> opened = openPicture(path, file); !opened) return failure(opened.error());
  QByteArray bytes = file.read(kMostPictureBytes + 1);
  if (bytes.size() > kMostPictureBytes) {  // it grew after its status was read
    return failure(StencilImages::tr("絵のファイルが %2 MiB を超えています: %1")
                       .arg(oneLine(path))
                       .arg(kMostPictureBytes / kMebibyte));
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

// A picture written into an SVG as a data: URI, as the SVG renderer would decode it.
struct EmbeddedPicture {
  QString type;  // the media type written before the data, lower case, or empty
  QByteArray bytes;
};

// The picture in a data: URI "data:[type][;parameters][;base64],data": base64 or, as a browser
// also reads it, percent-encoded.
EmbeddedPicture embeddedPicture(QStringView uri) {
  const QStringView rest = uri.mid(5);  // after "data:"
  const qsizetype comma = rest.indexOf(QLatin1Char(','));
  const QStringView header = comma < 0 ? rest : rest.left(comma);
  const QStringView data = comma < 0 ? QStringView() : rest.mid(comma + 1);
  EmbeddedPicture picture;
  picture.type = header.left(header.indexOf(QLatin1Char(';'))).trimmed().toString().toLower();
  const bool base64 =
      header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) || uri.contains(u"base64,");
  if (base64) {
    // As the renderer takes it: everything after the last "base64,".
    const qsizetype start = uri.lastIndexOf(QLatin1String("base64,"));
    const QStringView text = start < 0 ? data : uri.mid(start + 7);
    picture.bytes = QByteArray::fromBase64(text.toLatin1());
  } else {
    picture.bytes = QByteArray::fromPercentEncoding(data.toUtf8());
  }
  return picture;
}

// Checks a picture held in an SVG's data: URI by what it holds: a PNG or JPEG, by its media type
// and by its bytes, of a size that may be decoded together with the pictures before it
// (`pixels`, which it adds to). The SVG renderer decodes whatever the bytes are, which could be
// another SVG with references of its own.
Result<> checkEmbeddedPicture(QStringView uri, const QString& name, qint64& pixels) {
  static const QStringList kTypes{QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
                                  QStringLiteral("image/jpg"), QStringLiteral("image/pjpeg")};
  EmbeddedPicture picture = embeddedPicture(uri);
  if (!picture.type.isEmpty() && !kTypes.contains(picture.type)) {
    return failure(StencilImages::tr("SVG の中の絵の種類 %2 は使えません。PNG か JPEG "
                                     "にしてください: %1")
                       .arg(oneLine(name), oneLine(picture.type.left(60))));
  }
  QBuffer buffer(&picture.bytes);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer);
  if (format != "png" && format != "jpeg") {
    return failure(
        StencilImages::tr("SVG の中の絵が PNG でも JPEG でもありません: %1").arg(oneLine(name)));
  }
  QImageReader reader(&buffer, format);
  const QSize size = reader.size();
  if (!size.isValid()) {
    return failure(StencilImages::tr("SVG の中の絵の大きさを読めません: %1").arg(oneLine(name)));
  }
  const qint64 own = static_cast<qint64>(size.width()) * size.height();
  pixels += own;
  if (own > kMostPicturePixels) {
    return failure(StencilImages::tr("SVG の中の絵が大きすぎます (%2 × %3 画素、%4 画素まで): %1")
                       .arg(oneLine(name))
                       .arg(size.width())
                       .arg(size.height())
                       .arg(QLocale().toString(kMostPicturePixels)));
  }
  if (pixels > kMostPicturePixels) {
    return failure(
        StencilImages::tr("SVG の中の絵が合わせて %2 画素あり、%3 画素を超えています: %1")
            .arg(oneLine(name), QLocale().toString(pixels),
                 QLocale().toString(kMostPicturePixels)));
  }
  return {};
}

// Refuses an SVG that would make the renderer reach outside its own bytes: any href that is not
// a #fragment or a data: URI (so <image>, <use> and <a> of files or addresses), a picture inside
// one that is not a PNG or JPEG of a size that may be decoded, a style sheet, @import or url() of
// anything but a #fragment, a font by URI, and a DOCTYPE that declares entities.
Result<> selfContainedSvg(const QByteArray& bytes, const QString& name) {
  const auto refers = [&](const QString& what) {
    return failure(StencilImages::tr("SVG が外のもの (%2) を参照しています: %1")
                       .arg(oneLine(name), oneLine(what)));
  };
  QXmlStreamReader xml(bytes);
  xml.setNamespaceProcessing(false);  // as the renderer reads it: xlink:href by its full name
  int inStyle = 0;
  QString style;      // a <style> element's text, which may come in several pieces
  qint64 pixels = 0;  // of the pictures held in data: URIs so far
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
            if (value.startsWith(QLatin1String("data:"))) {
              if (element != QLatin1String("image")) continue;
              if (Result<> held = checkEmbeddedPicture(value, name, pixels); !held) return held;
            } else if (!value.startsWith(QLatin1Char('#'))) {
              return refers(QLatin1Char('<') + element.toString() + QLatin1Char('>'));
            }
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

// A length of the SVG's outer coordinates: a number, in px or as a percentage of `whole`.
double svgLength(QStringView text, double whole, double otherwise) {
  QStringView number = text.trimmed();
  double unit = 1;
  if (number.endsWith(QLatin1Char('%'))) {
    number.chop(1);
    unit = whole / 100.0;
  } else if (number.endsWith(QLatin1String("px"))) {
    number.chop(2);
  }
  bool ok = false;
  const double value = number.toDouble(&ok);
  return ok && std::isfinite(value) && value >= 0 ? value * unit : otherwise;
}

// A <symbol>'s own coordinates: its viewBox and how that is fitted into a <use>'s box.
struct SymbolBox {
  QRectF viewBox;  // empty without one
  QString aspect;  // preserveAspectRatio
};

// The transform that places a symbol's content in the box (x, y, width, height) of a <use>, as
// a browser does: the viewBox fitted into the box by preserveAspectRatio ("xMidYMid meet" unless
// given), or only moved to (x, y) without a viewBox.
QString symbolTransform(const SymbolBox& symbol, QRectF box) {
  if (symbol.viewBox.isEmpty()) {
    return QStringLiteral("translate(%1 %2)").arg(box.x()).arg(box.y());
  }
  const QRectF view = symbol.viewBox;
  double sx = box.width() / view.width();
  double sy = box.height() / view.height();
  const QStringList words = symbol.aspect.simplified().split(QLatin1Char(' '));
  const QString align = words.value(0).isEmpty() ? QStringLiteral("xMidYMid") : words.value(0);
  double dx = 0;
  double dy = 0;
  if (align != QLatin1String("none")) {
    const double s = words.value(1) == QLatin1String("slice") ? std::max(sx, sy) : std::min(sx, sy);
    sx = sy = s;
    const double spareX = box.width() - view.width() * s;
    const double spareY = box.height() - view.height() * s;
    dx = align.contains(QLatin1String("xMid"))   ? spareX / 2
         : align.contains(QLatin1String("xMax")) ? spareX
                                                 : 0;
    dy = align.contains(QLatin1String("YMid"))   ? spareY / 2
         : align.contains(QLatin1String("YMax")) ? spareY
                                                 : 0;
  }
  return QStringLiteral("matrix(%1 0 0 %2 %3 %4)")
      .arg(sx)
      .arg(sy)
      .arg(box.x() + dx - view.x() * sx)
      .arg(box.y() + dy - view.y() * sy);
}

// The four numbers of a viewBox, or an empty rectangle.
QRectF viewBoxOf(QStringView text) {
  const QStringList numbers =
      text.toString().replace(QLatin1Char(','), QLatin1Char(' ')).simplified().split(u' ');
  if (numbers.size() != 4) return {};
  std::array<double, 4> v{};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    v[static_cast<std::size_t>(i)] = numbers[i].toDouble(&ok);
    if (!ok || !std::isfinite(v[static_cast<std::size_t>(i)])) return {};
  }
  return {v[0], v[1], v[2], v[3]};
}

// A self-contained SVG rewritten into what the SVG renderer draws as a browser would: a plain
// href (SVG 2) taken as xlink:href, which is all the renderer reads, and preferred to it as a
// browser does; a <symbol> made a group inside <defs>, drawn only where a <use> places it, in the
// box the <use> gives, by the symbol's viewBox. Comments, processing instructions and the DOCTYPE
// (one without entities) are left out. The bytes as they are when the document does not read.
QByteArray svgForRenderer(const QByteArray& bytes) {
  // First the symbols by id and the outer viewport, which a <use> may need before its symbol.
  std::map<QString, SymbolBox> symbols;
  QSizeF viewport(100, 100);
  {
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    bool outer = true;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const QXmlStreamAttributes attributes = xml.attributes();
      if (outer) {
        outer = false;
        const QRectF view = viewBoxOf(attributes.value(QLatin1String("viewBox")));
        if (!view.isEmpty()) {
          viewport = view.size();
        } else {
          viewport = {svgLength(attributes.value(QLatin1String("width")), 100, 100),
                      svgLength(attributes.value(QLatin1String("height")), 100, 100)};
        }
      }
      if (localName(xml.qualifiedName()) == QLatin1String("symbol") &&
          attributes.hasAttribute(QLatin1String("id"))) {
        symbols[attributes.value(QLatin1String("id")).toString()] = {
            viewBoxOf(attributes.value(QLatin1String("viewBox"))),
            attributes.value(QLatin1String("preserveAspectRatio")).toString()};
      }
    }
    if (xml.hasError()) return bytes;
  }
  QByteArray written;
  QXmlStreamWriter out(&written);
  QXmlStreamReader xml(bytes);
  xml.setNamespaceProcessing(false);
  std::vector<int> closings;  // how many elements each open one's end closes
  const QString xlinkHref = QStringLiteral("xlink:href");
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement: {
        const QString element = xml.qualifiedName().toString();
        const QStringView local = localName(element);
        QXmlStreamAttributes attributes;
        QString href;
        for (const QXmlStreamAttribute& a : xml.attributes()) {
          if (a.qualifiedName() == QLatin1String("href")) href = a.value().toString();
        }
        for (const QXmlStreamAttribute& a : xml.attributes()) {
          if (a.qualifiedName() == QLatin1String("href")) continue;
          if (a.qualifiedName() == xlinkHref) {
            if (href.isEmpty()) href = a.value().toString();
            continue;
          }
          attributes.append(a);
        }
        if (closings.empty() && !attributes.hasAttribute(QLatin1String("xmlns:xlink"))) {
          attributes.append(QStringLiteral("xmlns:xlink"),
                            QStringLiteral("http://www.w3.org/1999/xlink"));
        }
        const auto symbol = href.startsWith(QLatin1Char('#')) && local == QLatin1String("use")
                                ? symbols.find(href.mid(1))
                                : symbols.end();
        if (local == QLatin1String("symbol")) {
          // Drawn only where it is used.
          out.writeStartElement(QStringLiteral("defs"));
          out.writeStartElement(QStringLiteral("g"));
          for (const QXmlStreamAttribute& a : attributes) {
            const QStringView n = a.qualifiedName();
            if (n != QLatin1String("viewBox") && n != QLatin1String("preserveAspectRatio") &&
                n != QLatin1String("x") && n != QLatin1String("y") && n != QLatin1String("width") &&
                n != QLatin1String("height") && n != QLatin1String("refX") &&
                n != QLatin1String("refY")) {
              out.writeAttribute(a);
            }
          }
          closings.push_back(2);
        } else if (symbol != symbols.end()) {
          // The use's own attributes on a group around it, the symbol's placement inside.
          const auto length = [&](const char* attribute, double whole, double otherwise) {
            return svgLength(attributes.value(QLatin1String(attribute)), whole, otherwise);
          };
          const QRectF box(length("x", viewport.width(), 0), length("y", viewport.height(), 0),
                           length("width", viewport.width(), viewport.width()),
                           length("height", viewport.height(), viewport.height()));
          out.writeStartElement(QStringLiteral("g"));
          for (const QXmlStreamAttribute& a : attributes) {
            const QStringView n = a.qualifiedName();
            if (n != QLatin1String("x") && n != QLatin1String("y") && n != QLatin1String("width") &&
                n != QLatin1String("height")) {
              out.writeAttribute(a);
            }
          }
          out.writeStartElement(QStringLiteral("g"));
          out.writeAttribute(QStringLiteral("transform"), symbolTransform(symbol->second, box));
          out.writeStartElement(QStringLiteral("use"));
          out.writeAttribute(xlinkHref, href);
          closings.push_back(3);
        } else {
          out.writeStartElement(element);
          out.writeAttributes(attributes);
          if (!href.isEmpty()) {
            if (href.startsWith(QLatin1String("data:")) && local == QLatin1String("image") &&
                !href.contains(QLatin1String("base64,"))) {
              // The renderer decodes base64 only.
              const EmbeddedPicture picture = embeddedPicture(href);
              href = QStringLiteral("data:%1;base64,%2")
                         .arg(picture.type, QString::fromLatin1(picture.bytes.toBase64()));
            }
            out.writeAttribute(xlinkHref, href);
          }
          closings.push_back(1);
        }
        break;
      }
      case QXmlStreamReader::EndElement:
        if (!closings.empty()) {
          for (int i = 0; i < closings.back(); ++i) out.writeEndElement();
          closings.pop_back();
        }
        break;
      case QXmlStreamReader::Characters:
        if (xml.isCDATA()) {
          out.writeCDATA(xml.text().toString());
        } else {
          out.writeCharacters(xml.text().toString());
        }
        break;
      default:
        break;
    }
  }
  if (xml.hasError()) return bytes;
  return written;
}

// An SVG drawn from its own bytes, after they are checked to hold nothing from outside; the
// renderer never sees the file's path, so it has no folder to resolve a reference in either.
Result<GreyImage> svgPicture(const QByteArray& bytes, const QString& name, int n,
                             const QuietPictureReading& quiet) {
  if (Result<> alone = selfContainedSvg(bytes, name); !alone) return failure(alone.error());
  QSvgRenderer renderer(svgForRenderer(bytes));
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

Result<> checkPictureFile(const QString& path) {
  QFile file;
  return openPicture(path, file);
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
