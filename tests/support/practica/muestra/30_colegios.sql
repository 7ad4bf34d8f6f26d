-- The member colleges with their settings rows, for the screens that list or switch colleges.
INSERT INTO colegios (codigo, cod_provin, cod_musaat, provincia, prov_text, nombre_c, rgn)
VALUES ('02', 2, 2, 'ALBACETE', 'ALBACETE', 'ALBACETE', 1),
       ('37', 37, 37, 'DORVENTAL', 'DORVENTAL', 'DORVENTAL', 1),
       ('45', 45, 45, 'TOLEDO', 'TOLEDO', 'TOLEDO', 1),
       ('47', 47, 47, 'VALLADOLID', 'VALLADOLID', 'VALLADOLID', 1);
INSERT INTO vglobal (colegio, codigo_col) VALUES ('ALBACETE', 2), ('DORVENTAL', 37), ('TOLEDO', 45), ('VALLADOLID', 47);
