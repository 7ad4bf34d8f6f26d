-- A block of flats with every kind of participant, and a small job with the least a commission can have.

INSERT INTO encargos (codigo, titulo, colegio, cod_muni, fecha, expte_col, apa_soc, ob_trabajo, t_autor, t_dir_obra,
                      t_cliente, t_coleg, pem, material, volumen, e_sigla, emplazam, e_num, e_dp, e_muni, e_provi,
                      num_edif, num_vivie, sup_total, s_vivien, s_garaje, s_otros_u, pl_s_rasan, su_s_rasan, pl_b_rasan,
                      su_b_rasan, altura, honorarios, primer_pag, porc_p_pag, iva_porc, construc) VALUES
    ('00001', 'Edificio de 12 viviendas y garaje en la calle Peña de Francia', 37, '0274', '2024-01-22', '24/0117', 'F',
     'Dirección de la ejecución de la obra', 1, 1, 2, 2, 1250000, 1250, 5400, 'CL', 'Peña de Francia', '14', '37007',
     'SALAMANCA', 'SALAMANCA', 1, 12, 1800, 1300, 400, 100, 4, 1400, 1, 400, 13, 24500.5, 4900.1, 20, 21,
     'Construcciones del Tormes, S.A.'),
    ('00002', 'Reforma de cubierta en Béjar', 37, '0046', '2024-02-29', '', 'F', 'Proyecto y dirección', 0, 0, 1, 1,
     38000, 38, 0, 'CL', 'Mayor', '3', '37700', 'BÉJAR', 'SALAMANCA', 1, 1, 120, 120, 0, 0, 2, 120, 0, 0, 7, 2100, 0, 0,
     21, '');

INSERT INTO enc_apas (codigo, porc_par, col_id, col_nombre, colegiado, cod_col, musaat) VALUES
    ('00001', 60, '00001', 'Begoña Núñez Arroyo', 1204, 37, 1),
    ('00001', 40, '00002', 'Andrés Ortega Peña', 1377, 37, 0),
    ('00002', 100, '00001', 'Begoña Núñez Arroyo', 1204, 37, 1);

INSERT INTO enc_clie (codigo, cliente_id, p_nombre, porc_par) VALUES
    ('00001', '00001', 'Promociones Peñalba, S.L.', 75),
    ('00001', '00002', 'Ana Álvarez Muñoz', 25),
    ('00002', '00002', 'Ana Álvarez Muñoz', 100);

INSERT INTO enc_prom (codigo, cliente_id, p_nombre, porc_par) VALUES ('00001', '00001', 'Promociones Peñalba, S.L.', 100);

INSERT INTO enc_proy (codigo, tecnico_id, nombre, nif, titulo, ncolegiado, col_prof, cometido) VALUES
    ('00001', '00001', 'Lucía Sáez Montero', ' 67890123B', 'Arquitecta', 3310, 'Colegio Oficial de Arquitectos', 'Autor Proyecto');

INSERT INTO enc_dire (codigo, tecnico_id, nombre, nif, titulo, ncolegiado, col_prof, cometido) VALUES
    ('00001', '00001', 'Lucía Sáez Montero', ' 67890123B', 'Arquitecta', 3310, 'Colegio Oficial de Arquitectos', 'Director de Obra');
