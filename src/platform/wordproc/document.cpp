/*
 * Builds and edits a document held as a list of blocks, each a paragraph or a one-row table. Text
 * enters through current(), which supplies the open paragraph at the end, and paragraph marks and
 * tables add blocks after it. Edits to the whole document and searches go through
 * forEachParagraph(), which also reaches into table cells. Adding a block can move the others in
 * memory, so references and pointers to paragraphs last only until the next one is added.
 */
#include "platform/wordproc/document.h"

#include <QFontDatabase>

namespace tavorix::wordproc {

QString Paragraph::plainText() const
{
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

Document::Document(QString font, double size) : font(std::move(font)), size(size) {}

Paragraph& Document::current()
{
    if (blocks.empty())
        blocks.emplace_back(Paragraph{});
    else if (!std::holds_alternative<Paragraph>(blocks.back())) {
        // After a table the text goes on in the format of the paragraph before it.
        ParagraphFormat format;
        // Searched from the end, so the nearest paragraph gives the format; with none before the
        // table, the default stays. Paragraphs inside cells are not looked at.
        for (auto b = blocks.rbegin(); b != blocks.rend(); ++b)
            if (const auto* p = std::get_if<Paragraph>(&*b)) {
                format = p->format;
                break;
            }
        blocks.emplace_back(Paragraph{format, {}});
    }
    return std::get<Paragraph>(blocks.back());
}

void Document::append(const QString& text, const CharFormat& format)
{
    // Empty text adds no run and opens no paragraph, so the document stays as it was.
    if (!text.isEmpty())
        current().runs.push_back({text, format});
}

void Document::appendSymbol(const QString& text, const CharFormat& format)
{
    current().runs.push_back({text, format, true});
}

void Document::paragraphMark()
{
    // Copied, not referenced: emplace_back may move the blocks. After a table, current() first
    // opens a paragraph, so a mark there leaves one empty paragraph and opens a second.
    const ParagraphFormat format = current().format;
    blocks.emplace_back(Paragraph{format, {}});
}

void Document::append(Table table)
{
    // A table ends the paragraph before it: one left empty by a paragraph mark just made gives way to it.
    if (!blocks.empty())
        if (const auto* last = std::get_if<Paragraph>(&blocks.back()); last && last->runs.empty())
            blocks.pop_back();
    blocks.emplace_back(std::move(table));
}

namespace {

// Visits in document order, with a table's cells taken from left to right at the table's place.
template <class Visit>
void forEachParagraph(std::vector<Block>& blocks, Visit visit)
{
    for (Block& block : blocks) {
        if (auto* paragraph = std::get_if<Paragraph>(&block))
            visit(*paragraph);
        else
            for (Cell& cell : std::get<Table>(block).cells)
                for (Paragraph& inner : cell.paragraphs)
                    visit(inner);
    }
}

} // namespace

// The document's defaults change as well as the runs, so text added later without a format of its
// own follows suit.
void Document::setFont(const QString& name, double points)
{
    font = name;
    size = points;
    forEachParagraph(blocks, [&](Paragraph& paragraph) {
        for (Run& run : paragraph.runs) {
            if (!run.symbol)
                run.format.font = name;
            // Symbols take the new size, so that they still match the text around them.
            run.format.size = points;
        }
    });
}

void Document::setAlignment(Alignment alignment)
{
    forEachParagraph(blocks, [&](Paragraph& paragraph) { paragraph.format.alignment = alignment; });
}

Paragraph* Document::find(const QString& text)
{
    Paragraph* found = nullptr;
    forEachParagraph(blocks, [&](Paragraph& paragraph) {
        // The runs are joined before the search, so a text split over several formats is found,
        // but not one that spans two paragraphs. The visit goes on to the end, and the check on
        // found keeps the first match.
        if (!found && paragraph.plainText().contains(text))
            found = &paragraph;
    });
    return found;
}

QString Document::plainText() const
{
    QStringList lines;
    for (const Block& block : blocks) {
        if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            lines.append(paragraph->plainText());
            continue;
        }
        QStringList cells;
        for (const Cell& cell : std::get<Table>(block).cells) {
            QStringList inner;
            for (const Paragraph& paragraph : cell.paragraphs)
                inner.append(paragraph.plainText());
            // Paragraphs within a cell are joined with nothing between them: a tab or a line end
            // there would read as another cell or row.
            cells.append(inner.join(QString()));
        }
        lines.append(cells.join('\t'));
    }
    // The open paragraph at the end, when empty, is no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty() && std::holds_alternative<Paragraph>(blocks.back()))
        lines.removeLast();
    return lines.join('\n');
}

QString tickBox(bool ticked)
{
    return ticked ? QString(QChar(0x2611)) : QString(QChar(0x2610));
}

QString availableFont(const QString& name)
{
    // Read once and kept, so fonts installed while the program runs are not noticed. QFontDatabase
    // needs the application object to exist before the first call.
    static const QStringList families = QFontDatabase::families();
    const auto installed = [](const QString& family) { return families.contains(family, Qt::CaseInsensitive); };
    if (name.isEmpty() || installed(name))
        return name;
    static const std::pair<const char*, const char*> twins[] = {
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Arial Narrow", "Liberation Sans Narrow"},
    };
    // The twin counts only if it is installed too; otherwise the name asked for is returned and
    // the choice is left to whoever uses it.
    for (const auto& [original, twin] : twins)
        if (name.compare(QLatin1String(original), Qt::CaseInsensitive) == 0 && installed(twin))
            return twin;
    return name;
}

} // namespace tavorix::wordproc
