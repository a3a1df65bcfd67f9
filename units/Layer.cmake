varnholt_layer(units units campaign actors state content app engine host)
