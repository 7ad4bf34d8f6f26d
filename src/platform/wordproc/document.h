#pragma once

#include "platform/values/result.h"
#include "platform/wordproc/rtf_writer.h"

#include <optional>
#include <variant>

namespace tavorix::wordproc {

/// A piece of text in one format. A tab character in it moves to the next tab stop.
struct Run {
    QString text;
    CharFormat format;
    bool symbol = false; ///< a tick box or the like: it keeps its font when the document's font changes
};

struct Paragraph {
    ParagraphFormat format;
    std::vector<Run> runs;

    QString plainText() const;
};

struct Cell {
    CellFormat format;
    std::vector<Paragraph> paragraphs;
};

/// One row of cells; a shaded title is a table of one cell.
struct Table {
    std::vector<Cell> cells;
};

using Block = std::variant<Paragraph, Table>;

/// A picture over the page, such as a logo. Measures in points from the page's top left corner.
struct FloatingPicture {
    QByteArray image;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct PageNumbers {
    enum class Place { None, Header, Footer };
    Place place = Place::None;
    Alignment alignment = Alignment::Center;
};

/// A small word-processor document, written from top to bottom: text goes into the last paragraph, which
/// stays open until a paragraph mark opens the next one with the same format.
class Document {
public:
    explicit Document(QString font = "Arial", double size = 10);

    QString font;
    double size;
    std::vector<Block> blocks;
    std::optional<FloatingPicture> picture;
    PageNumbers pageNumbers;
    PageSetup page;
    QString author;

    /// The open paragraph, begun when the document ends with a table or is empty.
    Paragraph& current();

    void append(const QString& text, const CharFormat& format = {});
    void appendSymbol(const QString& text, const CharFormat& format);
    void paragraphMark();
    void append(Table table);

    /// Every character takes the font and size, except symbols, which keep their font.
    void setFont(const QString& name, double points);
    void setAlignment(Alignment alignment); ///< of every paragraph

    /// The paragraph that holds the text first, or none.
    Paragraph* find(const QString& text);

    QString plainText() const; ///< paragraphs a line, cells apart by tabs
};

/// The character of a tick box, ticked or not, and the font that holds it.
QString tickBox(bool ticked);
inline constexpr auto symbolFont = "DejaVu Sans";

/// The name itself when the font is installed; otherwise its metric twin when it has one (Arial becomes
/// Liberation Sans), so that lines break where the author's machine breaks them.
QString availableFont(const QString& name);

enum class FileType { Doc, Rtf, Text, Html };

QByteArray toRtf(const Document& document);
QByteArray toText(const Document& document);
QByteArray toHtml(const Document& document, const QString& title = {});

/// Written whole or not at all, and anew even when the file holds the same bytes, so that its date tells when
/// it was saved. A Word document travels as RTF content, which every word processor opens under either name.
[[nodiscard]] Status save(const Document& document, const QString& path, FileType type);

} // namespace tavorix::wordproc
