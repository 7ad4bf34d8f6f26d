-- The people of the sample practice. Every name and number is made up.

INSERT INTO personal (codigo, colegiado, colegio, cod_col, nombre, apellido1, apellido2, dni_nif, apa_sigla, direccion,
                      apa_num, provincia, localidad, cod_postal, telefono1, titulacion, email, principal, num_mut,
                      garantia_a, coef_malus, tipocuota) VALUES
    ('00001', 1204, 'SALAMANCA', 37, 'Begoña', 'Núñez', 'Arroyo', ' 12345678Z', 'CL', 'Toro', '21', 'SALAMANCA',
     'SALAMANCA', '37002', '923000001', 'Arquitecta Técnica', 'begona@example.com', 1, 40512, 2024, 1, 1),
    ('00002', 1377, 'SALAMANCA', 37, 'Andrés', 'Ortega', 'Peña', ' 23456789D', 'AV', 'Portugal', '104', 'SALAMANCA',
     'SALAMANCA', '37005', '923000002', 'Arquitecto Técnico', 'andres@example.com', 0, 0, 2024, 1, 1);

INSERT INTO clientes (codigo, p_nombre, p_sigla, p_domicili, p_num, p_piso, p_puerta, p_cod_post, p_muni, p_provi, p_nif,
                      telefono_p, e_mail, web, r_nombre, r_cargo, r_sigla, r_domicili, r_num, r_cod_post, r_muni,
                      r_provi, r_nif, notas) VALUES
    ('00001', 'Promociones Peñalba, S.L.', 'PS', 'Canalejas', '58', '2', 'B', '37001', 'SALAMANCA', 'SALAMANCA',
     'B12345674', '923000010', 'obras@example.com', 'www.example.com', 'Mariana Ibáñez Soto', 'Administradora única',
     'CL', 'Zamora', '7', '37002', 'SALAMANCA', 'SALAMANCA', ' 34567890V', 'Prefiere las visitas de obra por la mañana.'),
    ('00002', 'Ana Álvarez Muñoz', 'CL', 'Mayor', '3', '', '', '37700', 'BÉJAR', 'SALAMANCA', '45678901G', '923000011',
     '', '', '', '', '', '', '', '', '', '', '', ''),
    ('00003', 'Comunidad de Propietarios O''Donnell 12', 'CL', 'O''Donnell', '12', '', '', '37008', 'SALAMANCA',
     'SALAMANCA', 'H12345674', '', '', '', 'Óscar Vega Ruiz', 'Presidente', '', '', '', '', '', '', ' 56789012B', '');

INSERT INTO contrata (codigo, c_nombre, c_domicili, c_cod_post, c_muni, c_provi, c_nif, r_nombre, r_cargo) VALUES
    ('00001', 'Construcciones del Tormes, S.A.', 'Carretera de Valladolid, 40', '37184', 'VILLARES DE LA REINA',
     'SALAMANCA', 'A12345674', 'Julián Marcos Gil', 'Jefe de obra');

INSERT INTO tecnicos (codigo, nombre, domicilio, localidad, cp, provincia, nif, ncolegiado, titulo, col_prof) VALUES
    ('00001', 'Lucía Sáez Montero', 'Plaza del Oeste, 2', 'SALAMANCA', '37007', 'SALAMANCA', ' 67890123B', 3310,
     'Arquitecta', 'Colegio Oficial de Arquitectos');

INSERT INTO soc_prof (codigo, cod_col, colegio, soc_reg, soc_cif, soc_nombre, soc_sigla, soc_direc, soc_num, soc_prov,
                      soc_local, soc_dp, cod_apa) VALUES
    ('00001', 37, 'SALAMANCA', 'SP-017', 'B76543214', 'Núñez y Ortega, S.L.P.', 'CL', 'Toro', '21', 'SALAMANCA',
     'SALAMANCA', '37002', '00001');

INSERT INTO soc_apa (soc_id, codigo, apa, representa, cod_col, colegio, nombre, apellido1, apellido2, colegiado, cargo,
                     porc_par, musaat) VALUES
    ('00001', '00001', 1, 1, 37, 'SALAMANCA', 'Begoña', 'Núñez', 'Arroyo', 1204, 'Administradora', 60, 1),
    ('00001', '00002', 1, 0, 37, 'SALAMANCA', 'Andrés', 'Ortega', 'Peña', 1377, 'Socio', 40, 0);
