varnholt_layer(app app host engine)
