#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <span>
#include <vector>

namespace tavorix::wordproc {

/// The paragraph alignments, numbered as word processors number them.
enum class Alignment { Left = 0, Center = 1, Right = 2, Justify = 3 };

struct CharFormat {
    QString font;    ///< empty: the document's own
    double size = 0; ///< points; 0: the document's own
    bool bold = false;
    bool italic = false;
    QColor colour; ///< invalid: automatic
};

struct TabStop {
    enum class Kind { Left, Center, Right, Decimal };
    int position = 0; ///< twips from the left margin
    Kind kind = Kind::Left;
};

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    std::vector<TabStop> tabs;
    int spaceAfter = 0;  ///< twips
    double markSize = 0; ///< points of the paragraph mark, which give an empty paragraph its height
};

struct CellFormat {
    int width = 0;  ///< twips
    QColor shading; ///< invalid: none
    bool borders = true;
};

struct PageSetup {
    int width = 11906; ///< A4, in twips
    int height = 16838;
    int marginLeft = 1418;
    int marginRight = 1418;
    int marginTop = 1418;
    int marginBottom = 1418;
};

/// Writes a document in the Rich Text Format, a piece at a time from top to bottom. Every character outside
/// ASCII is written as its Unicode number, so the result is plain ASCII whatever the text holds.
class RtfWriter {
public:
    explicit RtfWriter(const QString& font = "Liberation Sans", double size = 10);

    /// Indices into the font and colour tables; each name or colour is entered once.
    int font(const QString& name);
    int colour(const QColor& colour);

    /// Where the pieces that follow go. The header and footer are those of every page.
    enum class Part { Body, Header, Footer };
    void writeTo(Part part);

    void beginParagraph(const ParagraphFormat& format = {});
    void text(const QString& text, const CharFormat& format = {});
    void tab();
    void lineBreak();
    void pageNumber(const CharFormat& format = {});
    void endParagraph();
    void pageBreak();

    /// A table row: beginRow, then for each cell its paragraphs followed by endCell, then endRow.
    void beginRow(std::span<const CellFormat> cells);
    void endCell();
    void endRow();

    /// A PNG or JPEG picture in the running text, scaled to the given size in twips.
    void picture(const QByteArray& image, int width, int height);
    /// The same picture floating over the page, its top left corner at (left, top) twips from the page's.
    void floatingPicture(const QByteArray& image, int left, int top, int width, int height);

    void setAuthor(const QString& author) { author_ = author; }

    QByteArray document(const PageSetup& page = {}) const;

    /// The text as RTF: control characters escaped, everything beyond ASCII as \uN.
    static QByteArray escape(const QString& text);

private:
    QByteArray& out();
    QByteArray characterFormat(const CharFormat& format);
    QByteArray pictureGroup(const QByteArray& image, int width, int height) const;

    QStringList fonts_;
    std::vector<QColor> colours_;
    double size_;
    Part part_ = Part::Body;
    bool inRow_ = false;
    QByteArray body_, header_, footer_;
    QString author_;
};

} // namespace tavorix::wordproc
