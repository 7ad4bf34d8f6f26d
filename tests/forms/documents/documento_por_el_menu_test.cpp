#include "clases/pantallas/impresion.h"
#include "forms/documents/documentos_del_menu.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/output/peticion.h"

#include <QTest>

namespace tavorix::test {
namespace {

class DocumentoPorElMenu : public DocumentosDelMenu {
protected:
    DocumentoPorElMenu()
    {
        registro.registrar(pantallas::imcopias,
                           [this](Contexto&, const PeticionImpresion& peticion) -> Formulario* {
                               impresas.push_back(peticion);
                               return nullptr;
                           });
    }

    Records guardados() { return app.db.select(documen, where(documen.cod_expte, "00001")); }
    bool marcado() { return app.db.find(encargos.codigo, "00001").value()[encargos.documentos]; }

    std::vector<PeticionImpresion> impresas;
};

// Guardar of the menu stores a document as its Validar does: a date missing from the page shown is refused with
// the keyboard in its box and nothing stored; once it is typed the document is stored and the card stays open,
// without a question about the works name, which stays the document's own. The commission is marked as holding
// documents, as on every save, so that its deletion finds this one.
TEST_F(DocumentoPorElMenu, GuardarChecksTheDatesOfThePageAndStoresWithoutMarkingTheCommission)
{
    ASSERT_FALSE(marcado());
    FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del promotor");
    ASSERT_TRUE(ficha);
    escribir(ficha, "fecha_do", "");
    reescribir(ficha->findChild<QLineEdit*>("TituloEncargo"), "Otro nombre de la obra");
    guion.espera("Debe introducir la fecha correspondiente del documento");
    elegirDelMenu("Archivo/Guardar");
    QApplication::processEvents();
    ASSERT_TRUE(guion.cumplido());
    EXPECT_EQ(guion.mensajes.back().titulo, "Error: Fecha desconocida");
    EXPECT_EQ(enfocado(), "fecha_do");
    EXPECT_TRUE(guardados().empty());

    escribir(ficha, "fecha_do", "05-03-2024");
    guion.mensajes.clear();
    elegirDelMenu("Archivo/Guardar");
    QApplication::processEvents();
    EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
    EXPECT_EQ(abierta<FichaDocumento>(), ficha);
    const Records filas = guardados();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas.front()[documen.fecha_do], Date(2024, 3, 5));
    EXPECT_EQ(filas.front()[documen.denomina], "Otro nombre de la obra");
    EXPECT_TRUE(marcado());
    EXPECT_NE(app.db.find(encargos.codigo, "00001").value()[encargos.titulo], "Otro nombre de la obra");
}

// Imprimir of the menu, and its Ctrl+I, print a document as the card's own button does: a change is stored
// first without a question, and the print asks for the document of the card's page with the copies of that
// page; the card stays open.
TEST_F(DocumentoPorElMenu, ImprimirStoresTheDocumentUnaskedAndPrintsItsPage)
{
    for (const bool tecla : {false, true}) {
        SCOPED_TRACE(tecla ? "Ctrl+I" : "menu");
        impresas.clear();
        app.db.execute("DELETE FROM documen WHERE cod_expte = '00001'");
        FichaDocumento* ficha = nuevo("Comunicación de dirección de obra del promotor");
        ASSERT_TRUE(ficha);
        escribir(ficha, "fecha_do", "05-03-2024");
        guion.mensajes.clear();
        if (tecla) {
            QApplication::setActiveWindow(ficha->window());
            pulsar(Qt::Key_I, Qt::ControlModifier);
        } else
            elegirDelMenu("Archivo/Imprimir...");
        QApplication::processEvents();
        EXPECT_TRUE(guion.mensajes.empty()) << guion.mensajes.front().texto.toStdString();
        const Records filas = guardados();
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas.front()[documen.fecha_do], Date(2024, 3, 5));
        ASSERT_EQ(impresas.size(), 1u);
        const PeticionImpresion& p = impresas.front();
        EXPECT_EQ(p.campo, "cod_hoja");
        EXPECT_EQ(p.condcampo, filas.front()[documen.cod_hoja]);
        EXPECT_EQ(p.etiqueta.value_or(""), "Dirección de obra. Comunicación del Promotor");
        EXPECT_EQ(p.titulos,
                  (std::array<QString, 4>{"EJEMPLAR PARA EL COLEGIO", "EJEMPLAR PARA LA ADMINISTRACIÓN",
                                          "EJEMPLAR PARA EL PROMOTOR", ""}));
        EXPECT_TRUE(p.logoyes);
        EXPECT_EQ(p.pctiposalida.value_or(""), "11111100");
        EXPECT_EQ(abierta<FichaDocumento>(), ficha);
        clic(ficha->boton("Cmdcancelar1"));
        QApplication::processEvents();
        EXPECT_FALSE(abierta<FichaDocumento>());
    }
}

} // namespace
} // namespace tavorix::test
