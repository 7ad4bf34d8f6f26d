// What the browse-and-edit screens of the directory give back when a row being added is discarded.
#include "clases/pantallas/directorio.h"
#include "forms/directory/c_postal.h"
#include "forms/directory/col_profesionales.h"
#include "forms/directory/ficha_colegiado.h"
#include "forms/directory/ficha_sociedad.h"
#include "forms/directory/tablas_directorio.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/referencia.h"
#include "prgs/settings/archivo_ajustes.h"
#include "support/pantallas/pantallas.h"
#include "support/practica/practica.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace tavorix::test {
namespace {

class DeshacerTest : public ConPantallas {
protected:
    template <class Screen>
    std::unique_ptr<Screen> abrirComo(Pantalla<> pantalla)
    {
        auto formulario = abrir(pantalla);
        return std::unique_ptr<Screen>(dynamic_cast<Screen*>(formulario.release()));
    }
};

bool soloLectura(FormDatos& form, const FieldBase& campo)
{
    QWidget* caja = form.control(campo)->widget();
    if (auto* linea = qobject_cast<QLineEdit*>(caja))
        return linea->isReadOnly() || !linea->isEnabled();
    return !caja->isEnabled();
}

// An added row given up with the bar's edit button leaves the screen browsing: the code box is closed again,
// the postal-code buttons wait for the next row and the mail buttons come back; editing a stored row then
// opens the postal-code buttons but not the code.
TEST_F(DeshacerTest, ADiscardedNewRowLeavesTheTablesAsTheyBrowse)
{
    struct Caso {
        Pantalla<> pantalla;
        const FieldBase* codigo;
        std::vector<const char*> botonesCp;
    };
    const Caso casos[] = {
        {pantallas::tablaClientes, &clientes.codigo, {"botoncp_p_cod_post", "botoncp_r_cod_post"}},
        {pantallas::tablaTecnicos, &tecnicos.codigo, {"botoncp_cp"}},
    };
    for (const Caso& c : casos) {
        auto tabla = abrirComo<FormTabla>(c.pantalla);
        ASSERT_TRUE(tabla);
        SCOPED_TRACE(tabla->objectName().toStdString());
        const int filas = app.db.count(*c.codigo->table());
        clic(tabla->boton("cmdAdd"));
        ASSERT_TRUE(tabla->editable());
        EXPECT_FALSE(soloLectura(*tabla, *c.codigo));
        clic(tabla->boton("cmdEdit"));
        EXPECT_FALSE(tabla->editable());
        EXPECT_EQ(app.db.count(*c.codigo->table()), filas);
        EXPECT_TRUE(soloLectura(*tabla, *c.codigo));
        for (const char* nombre : c.botonesCp) {
            auto* boton = tabla->findChild<QToolButton*>(nombre);
            ASSERT_TRUE(boton) << nombre;
            EXPECT_FALSE(boton->isEnabled()) << nombre;
        }

        clic(tabla->boton("cmdEdit"));
        ASSERT_TRUE(tabla->editable());
        EXPECT_TRUE(soloLectura(*tabla, *c.codigo));
        for (const char* nombre : c.botonesCp)
            EXPECT_TRUE(tabla->findChild<QToolButton*>(nombre)->isEnabled()) << nombre;
        clic(tabla->boton("cmdEdit"));
        EXPECT_FALSE(tabla->editable());
    }
}

// The professional colleges' register closes its type list and code box again, and the postal codes' register
// hands back its province chooser, when a new row is given up.
TEST_F(DeshacerTest, ADiscardedNewRowGivesTheRegistersBackTheirBrowsingControls)
{
    auto colegios = abrirComo<ColProfesionales>(pantallas::colProfesionales);
    ASSERT_TRUE(colegios);
    clic(colegios->boton("cmdAdd"));
    EXPECT_TRUE(colegios->control(col_prof.codigo)->widget()->isEnabled());
    clic(colegios->boton("cmdEdit"));
    EXPECT_FALSE(colegios->editable());
    EXPECT_FALSE(colegios->control(col_prof.codigo)->widget()->isEnabled());
    EXPECT_FALSE(colegios->control(col_prof.tipo)->widget()->isEnabled());
    colegios.reset();

    auto postales = abrirComo<CPostalRegistro>(pantallas::cPostal);
    ASSERT_TRUE(postales);
    clic(postales->boton("cmdAdd"));
    EXPECT_FALSE(postales->provincias()->isEnabled());
    clic(postales->boton("cmdEdit"));
    EXPECT_FALSE(postales->editable());
    EXPECT_TRUE(postales->provincias()->isEnabled());
}

// A company whose deletion is declined, or cannot be written, is still there with every partner; the card
// closes either way.
TEST_F(DeshacerTest, ACompanyNotDeletedKeepsItsPartners)
{
    const auto socios = [&] {
        return app.db.scalar("SELECT count(*) FROM soc_apa WHERE soc_id = '00001'").toText();
    };
    const QString antes = socios();
    ASSERT_NE(antes, "0");
    for (const bool averiada : {false, true}) {
        SCOPED_TRACE(averiada ? "write fails" : "declined");
        if (averiada)
            estropear(app, soc_prof);
        auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Borrar, "00001"});
        ASSERT_TRUE(ficha);
        guion.espera("¿Confirma la eliminación del registro activo", averiada ? Respuesta::Si : Respuesta::No);
        if (averiada)
            guion.espera("Fallo al actualizar la tabla:");
        clic(ficha->boton("Cmdeliminar1"));
        EXPECT_TRUE(guion.cumplido());
        EXPECT_FALSE(ficha->isVisible());
        EXPECT_TRUE(app.db.exists(soc_prof.codigo, "00001"));
        EXPECT_EQ(socios(), antes);
    }
}

// Every accepted save of the principal member names him in the settings file, also when nothing of his was
// changed: Validar and Aceptar alike.
TEST_F(DeshacerTest, ThePrincipalAcceptedUnchangedStillRewritesTheSettings)
{
    app.db.execute("UPDATE personal SET principal = 1");
    const QString ruta = app.carpetas.ruta(ajustes::archivoAjustes);
    const auto contenido = [&] {
        QFile archivo(ruta);
        return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
    };
    auto ficha = abrirFicha<FichaColegiado>(pantallas::fichaColegiado, {Accion::Editar});
    ASSERT_TRUE(ficha);
    const QString codigo = ficha->control(personal.codigo)->valor().toText();
    for (const char* boton : {"Cmdvalidar1", "Cmdaceptar1"}) {
        SCOPED_TRACE(boton);
        app.ajustes._colpral = "00099";
        {
            QFile archivo(ruta);
            ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            archivo.write("marca\n");
        }
        clic(ficha->boton(boton));
        EXPECT_TRUE(guion.mensajes.empty());
        EXPECT_EQ(app.ajustes._colpral, codigo);
        EXPECT_TRUE(contenido().contains("_colpral=" + codigo)) << contenido().toStdString();
    }
    EXPECT_FALSE(ficha->isVisible());
}

// The first member and the first company, made by opening their cards without a code on an empty table, are
// edited as stored records: their code 00001 cannot be typed over, even where the numbering is manual.
TEST_F(DeshacerTest, TheFirstPrincipalsCodeStaysReadOnlyUnderManualNumbering)
{
    for (Contador& contador : app.ajustes._acontador)
        contador.automatico = false;
    struct Caso {
        Ficha ficha;
        const Table* tabla;
        const FieldBase* codigo;
    } casos[] = {{pantallas::fichaColegiado, &personal, &personal.codigo},
                 {pantallas::fichaSociedad, &soc_prof, &soc_prof.codigo}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficha.nombre);
        if (c.tabla == &soc_prof)
            app.db.execute("DELETE FROM soc_apa");
        app.db.execute("DELETE FROM " + c.tabla->name());
        auto ficha = abrirFicha<FormPlantilla>(c.ficha, {Accion::Editar});
        ASSERT_TRUE(ficha);
        EXPECT_EQ(ficha->control(*c.codigo)->valor().toText(), "00001");
        EXPECT_TRUE(soloLectura(*ficha, *c.codigo));
        EXPECT_NE(enfocado(), "codigo");
        clic(ficha->boton("Cmdcancelar1"));
    }
}

// A partner removed from the middle or the end of the list leaves it on its first partner, whose buttons stay
// at hand; the rows left are the company's others, in the order they were added.
TEST_F(DeshacerTest, ARemovedPartnerLeavesTheListOnItsFirstPartner)
{
    app.db.execute("INSERT INTO soc_apa (soc_id, codigo, nombre, apellido1, apellido2, cargo, porc_par, apa) "
                   "VALUES ('00001', '00007', 'Eva', 'Ruiz', 'Sol', 'Socia', 0, 1)");
    auto ficha = abrirFicha<FichaSociedad>(pantallas::fichaSociedad, {Accion::Editar, "00001"});
    ASSERT_TRUE(ficha);
    ASSERT_EQ(ficha->socios()->rowCount(), 3);
    QAbstractButton* borrar = nullptr;
    for (auto* boton : ficha->findChildren<QAbstractButton*>())
        if (boton->toolTip() == "Borrar Socio")
            borrar = boton;
    ASSERT_TRUE(borrar);
    const QString primero = ficha->socios()->item(0, 0)->text();
    for (const int fila : {2, 1}) {
        SCOPED_TRACE(fila);
        clicCelda(ficha->socios(), fila, 0);
        const QString nombre = ficha->socios()->item(fila, 3)->text().trimmed();
        guion.espera("¿Desea suprimir este Socio?\n\n" + nombre, Respuesta::Si);
        clic(borrar);
        EXPECT_TRUE(guion.cumplido());
        EXPECT_EQ(ficha->socios()->rowCount(), fila);
        EXPECT_EQ(ficha->socios()->currentRow(), 0);
        EXPECT_EQ(ficha->socios()->item(0, 0)->text(), primero);
        EXPECT_TRUE(borrar->isEnabled());
    }
}

} // namespace
} // namespace tavorix::test
