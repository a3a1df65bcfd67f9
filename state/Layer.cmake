varnholt_layer(state state engine host)
