/*
 * Keeps a set of word processor settings in a JSON file and gives the document its author from
 * them. wordCfg reads the file when it exists; otherwise it captures initial values from the
 * session and writes them. Values are tied to properties by position alone, so the path tables,
 * the arrays in ConfiguracionWord and the rows of the file must keep the same order.
 */
#include "prgs/output/configuracion_word.h"

#include "platform/os/paths.h"
#include "platform/wordproc/document.h"
#include "prgs/entorno.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavorix {

// Entry i names the property whose value is texto[i]. The index constants below and the files
// already written depend on this order.
const std::array<const char*, 5> ConfiguracionWord::rutasTexto{
    ".Application.UserName", ".Application.UserInitials", ".Application.UserAddress",
    ".ActiveDocument.Password", ".ActiveDocument.WritePassword"};

// Entry i belongs to logico[i]. Inserting or moving a path would make existing files apply their
// values to other properties, and a list shorter than the declared size would end in null
// pointers.
const std::array<const char*, 50> ConfiguracionWord::rutasLogicas{
    ".ActiveDocument.ReadOnlyRecommended",
    ".ActiveDocument.SaveFormsData",
    ".Application.DisplayStatusBar",
    ".application.Options.WPHelp",
    ".application.Options.EnableSound",
    ".application.Options.ConfirmConversions",
    ".application.Options.AnimateScreenMovements",
    ".application.Options.AllowAccentedUppercase",
    ".application.Options.Overtype",
    ".application.Options.CreateBackup",
    ".application.Options.SaveNormalPrompt",
    ".application.Options.CheckSpellingAsYouType",
    ".application.Options.CheckGrammarAsYouType",
    ".application.Options.SuggestSpellingCorrections",
    ".application.Options.SuggestFromMainDictionaryOnly",
    ".application.Options.CheckGrammarWithSpelling",
    ".application.Options.ShowReadabilityStatistics",
    ".application.CommandBars('Standard').Visible",
    ".application.CommandBars('Formatting').Visible",
    ".application.CommandBars('AutoText').Visible",
    ".application.CommandBars('Database').Visible",
    ".application.CommandBars('Control Toolbox').Visible",
    ".application.CommandBars('Drawing').Visible",
    ".application.CommandBars('Picture').Visible",
    ".application.CommandBars('Forms').Visible",
    ".application.CommandBars('Stop Recording').Visible",
    ".application.CommandBars('Reviewing').Visible",
    ".application.CommandBars('Tables and Borders').Visible",
    ".application.CommandBars('Visual Basic').Visible",
    ".application.CommandBars('Web').Visible",
    ".application.CommandBars('WordArt').Visible",
    ".ActiveWindow.ActivePane.DisplayRulers",
    ".ActiveWindow.DisplayHorizontalScrollBar",
    ".ActiveWindow.DisplayVerticalScrollBar",
    ".ActiveWindow.DisplayVerticalRuler",
    ".ActiveWindow.DisplayScreenTips",
    ".ActiveWindow.View.ShowAnimation",
    ".ActiveWindow.View.ShowPicturePlaceHolders",
    ".ActiveWindow.View.ShowFieldCodes",
    ".ActiveWindow.View.ShowBookmarks",
    ".ActiveWindow.View.ShowTabs",
    ".ActiveWindow.View.ShowSpaces",
    ".ActiveWindow.View.ShowParagraphs",
    ".ActiveWindow.View.ShowHyphens",
    ".ActiveWindow.View.ShowHiddenText",
    ".ActiveWindow.View.ShowAll",
    ".ActiveWindow.View.ShowDrawings",
    ".ActiveWindow.View.ShowObjectAnchors",
    ".ActiveWindow.View.ShowTextBoundaries",
    ".ActiveWindow.View.ShowHighlight",
};

namespace {

// Positions in texto and rutasTexto. The first three are the ones leer restores, so the two
// passwords must stay last.
constexpr int usuario = 0, iniciales = 1, direccion = 2, clave = 3, claveEscritura = 4;

// Initial settings for when there is no file yet. Only the name and the initials are filled; the
// rest stays as the class initialises it.
ConfiguracionWord capturar(const Entorno& app)
{
    ConfiguracionWord c;
    // Without an identified user the name comes from the environment, and is empty if USER is not
    // set.
    QString nombre = app.usuario.identificado ? app.usuario.id : qEnvironmentVariable("USER");
    c.texto[usuario] = nombre.trimmed();
    // Takes the first letter of each word: "ana ruiz gil" gives "ARG". Skipping empty parts
    // matters because front() must not be called on an empty string, as two spaces in a row would
    // otherwise cause.
    for (const QString& palabra : c.texto[usuario].split(' ', Qt::SkipEmptyParts))
        c.texto[iniciales] += palabra.front().toUpper();
    return c;
}

// Each row is a pair of path and value. The path makes the file readable, but leer uses just the
// second element.
QByteArray escribir(const ConfiguracionWord& c)
{
    QJsonArray texto, logico;
    for (std::size_t i = 0; i < c.texto.size(); ++i) {
        // A password is never written: the row holds false, as one that could not be read.
        const bool secreto = i == clave || i == claveEscritura;
        texto.append(QJsonArray{ConfiguracionWord::rutasTexto[i], secreto ? QJsonValue(false) : c.texto[i]});
    }
    for (std::size_t i = 0; i < c.logico.size(); ++i)
        logico.append(QJsonArray{ConfiguracionWord::rutasLogicas[i], c.logico[i]});
    return QJsonDocument(QJsonObject{{"awordpropchar", texto}, {"awordproplogic", logico}}).toJson();
}

Result<ConfiguracionWord> leer(const QByteArray& datos, const QString& ruta)
{
    QJsonParseError fallo;
    const QJsonDocument json = QJsonDocument::fromJson(datos, &fallo);
    // Text that does not parse and JSON whose top level is not an object both end here, before any
    // value is taken.
    if (!json.isObject())
        return Error{"El archivo " + ruta + " no es una configuración válida: " + fallo.errorString()};
    ConfiguracionWord c;
    // Only the row ties a value to its property; the stored paths are not trusted.
    const QJsonArray texto = json["awordpropchar"].toArray();
    // Stops before the password rows, so those fields keep their initial value whatever the file
    // holds. A value that is not a string reads as empty.
    for (qsizetype i = 0; i < texto.size() && i < 3; ++i)
        c.texto[i] = texto[i].toArray().at(1).toString();
    const QJsonArray logico = json["awordproplogic"].toArray();
    // Rows beyond the table are ignored, and entries without a row keep their initial value. Only
    // a JSON true reads as true; a 1 or a "true" in quotes gives false.
    for (qsizetype i = 0; i < logico.size() && i < 50; ++i)
        c.logico[i] = logico[i].toArray().at(1).toBool();
    return c;
}

} // namespace

Result<ConfiguracionWord> wordCfg(Entorno& app, wordproc::Document& doc)
{
    const QString ruta = app.carpetas.ruta(ConfiguracionWord::archivo);
    ConfiguracionWord c;
    // Once the file exists it wins over the session, so a later user gets the name stored the
    // first time. An unreadable file is reported and not replaced by fresh values.
    if (QFileInfo::exists(ruta)) {
        auto datos = os::readFile(ruta);
        if (!datos)
            return datos.error();
        auto leida = leer(*datos, ruta);
        if (!leida)
            return leida.error();
        c = *leida;
    } else {
        c = capturar(app);
        // A failed write is returned as an error, even though the captured values are at hand.
        if (Status escrito = os::replaceFile(ruta, escribir(c)); !escrito)
            return escrito.error();
    }
    // Reached only when reading or writing went well; on an error the document keeps the author it
    // had.
    doc.author = c.texto[usuario];
    return c;
}

} // namespace tavorix
