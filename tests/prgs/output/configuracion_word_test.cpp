#include "platform/os/paths.h"
#include "platform/wordproc/document.h"
#include "prgs/output/configuracion_word.h"
#include "support/practica/practica.h"

namespace tavorix {
namespace {

class ConfiguracionGuardada : public test::ConPractica {
protected:
    QString archivo() const { return app.carpetas.ruta(ConfiguracionWord::archivo); }
};

// A value that could not be read when the file was written is stored as false and restored as nothing: the
// document then has no author, never the word "false". The rows that follow keep their own values.
TEST_F(ConfiguracionGuardada, AValueNotReadAtCaptureRestoresAsNothing)
{
    ASSERT_TRUE(test::succeeds(os::replaceFile(
        archivo(), R"({"awordpropchar":[[".Application.UserName",false],[".Application.UserInitials","LG"]],
                       "awordproplogic":[[".ActiveDocument.ReadOnlyRecommended",false],
                                         [".ActiveDocument.SaveFormsData",true]]})")));
    app.usuario = {.id = "PEDRO", .identificado = true};
    wordproc::Document doc;
    auto leida = wordCfg(app, doc);
    ASSERT_TRUE(test::succeeds(leida));
    EXPECT_EQ(doc.author, "");
    EXPECT_EQ(leida->texto[1], "LG");
    EXPECT_FALSE(leida->logico[0]);
    EXPECT_TRUE(leida->logico[1]);
}

// Deleting the file makes the next document capture afresh, from whoever writes it then.
TEST_F(ConfiguracionGuardada, DeletingTheFileCapturesAfresh)
{
    app.usuario = {.id = "Ana Ruiz", .identificado = true};
    wordproc::Document primero;
    ASSERT_TRUE(test::succeeds(wordCfg(app, primero)));
    ASSERT_TRUE(QFile::remove(archivo()));
    app.usuario = {.id = "Pedro Gil Sanz", .identificado = true};
    wordproc::Document segundo;
    auto capturada = wordCfg(app, segundo);
    ASSERT_TRUE(test::succeeds(capturada));
    EXPECT_EQ(segundo.author, "Pedro Gil Sanz");
    EXPECT_EQ(capturada->texto[1], "PGS");
    EXPECT_TRUE(QFileInfo::exists(archivo()));
    wordproc::Document tercero;
    ASSERT_TRUE(test::succeeds(wordCfg(app, tercero)));
    EXPECT_EQ(tercero.author, "Pedro Gil Sanz");
}

} // namespace
} // namespace tavorix
