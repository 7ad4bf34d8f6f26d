/*
 * Checks leer on tables held in memory: one correct table read through to its fields, then a list
 * of faulty ones with the start of the message expected for each. No file is opened, and the name
 * given to leer serves for the messages alone.
 */
#include "tabla.h"

#include "support/prueba.h"

namespace tavorix::test::conformidad {
namespace {

TEST(TablaDeConformidad, ReadsModesStepsAndRowsWithQuotedFields)
{
    const TablaLeida leida = leer("ficha.txt", R"(# a card
pantalla ficha_cliente
modo NUEVO   abrir Nuevo
modo EDITAR  abrir Editar 00001   # the first client
modo AGREGAR abrir muestra ; clic cmdagregar ; teclas txtnombre "Ana \"la\" #1" ; pulsar Alt+A ; desde cmdbuscar

ventana   titulo  NUEVO         "Datos del Cliente"
txtcodigo acepta  NUEVO,EDITAR  "12;3" "12\\3"
txtnombre tip     *             ""
)");
    // Stops the test here on a fault, since the table is dereferenced next.
    ASSERT_TRUE(leida.tabla) << leida.error.toStdString();
    const Tabla& tabla = *leida.tabla;
    EXPECT_EQ(tabla.pantalla, "ficha_cliente");
    ASSERT_EQ(tabla.modos.size(), 3u);
    EXPECT_EQ(tabla.modos[1].accion, "Editar");
    // The code stays text and keeps its zeros, and the comment after it adds no field.
    EXPECT_EQ(tabla.modos[1].codigo, "00001");
    const std::vector<Paso>& pasos = tabla.modos[2].pasos;
    ASSERT_EQ(pasos.size(), 4u);
    EXPECT_EQ(pasos[1].tipo, Paso::Tipo::Teclas);
    // The escaped quotes lose their backslashes and the # inside the quotes does not end the line.
    EXPECT_EQ(pasos[1].texto, "Ana \"la\" #1");
    EXPECT_EQ(pasos[3].tipo, Paso::Tipo::Desde);
    ASSERT_EQ(tabla.filas.size(), 3u);
    EXPECT_EQ(tabla.filas[0].valores, QStringList{"Datos del Cliente"});
    EXPECT_EQ(tabla.filas[1].modos, (QStringList{"NUEVO", "EDITAR"}));
    // The ; in quotes is part of the value. The raw string holds two backslashes, which leer
    // reduces to the one that this literal stands for.
    EXPECT_EQ(tabla.filas[1].valores, (QStringList{"12;3", "12\\3"}));
    EXPECT_EQ(tabla.filas[1].linea, 8);
    EXPECT_TRUE(tabla.filas[2].en("AGREGAR"));
    // An empty quoted field makes a list with one empty value, not an empty list.
    EXPECT_EQ(tabla.filas[2].valores, QStringList{""});
}

// A fault names the file and the line it stands on.
TEST(TablaDeConformidad, AFaultNamesItsFileAndLine)
{
    const struct {
        const char* texto;
        const char* error;
    } casos[] = {
        {"modo A abrir muestra", "t.txt:1: the table begins"},
        {"pantalla p\nmodo A abrir muestra\nx texto A \"sin cerrar", "t.txt:3: the quotes are not closed"},
        {"pantalla p\nmodo A abrir muestra\nx color A rojo", "t.txt:3: \"color\" is no property of a control"},
        {"pantalla p\nmodo A abrir muestra\nventana texto A x",
         "t.txt:3: \"texto\" is no property of the window"},
        {"pantalla p\nmodo A abrir muestra\n\nx visible B si", "t.txt:4: the mode B is not declared"},
        {"pantalla p\nmodo A abrir muestra\nx visible A quiza", "t.txt:3: visible is si or no"},
        {"pantalla p\nmodo A abrir muestra\nx acepta A \"1\"", "t.txt:3: acepta takes 2 values"},
        {"pantalla p\nmodo A abrir muestra ; pulsar Nada+Q", "t.txt:2: a step is"},
        {"pantalla p\nmodo A abrir Ver 1 2", "t.txt:2: the opening is"},
        {"pantalla p\nmodo A abrir muestra\nmodo A abrir vacia", "t.txt:3: the mode A is named twice"},
        {"pantalla p", "t.txt:1: the table names no mode"},
    };
    for (const auto& caso : casos) {
        // Shows the table's text when a check fails, as the cases share the same lines of code.
        SCOPED_TRACE(caso.texto);
        const TablaLeida leida = leer("t.txt", caso.texto);
        EXPECT_FALSE(leida.tabla);
        // Comparing just the start fixes the place and the kind of fault, and leaves the rest of
        // the wording free to change.
        EXPECT_THAT(leida.error.toStdString(), testing::StartsWith(caso.error));
    }
}

} // namespace
} // namespace tavorix::test::conformidad
