package shop.model;

// A second class of the simple name of shop.util.Source.
public class Source {
    public String name;
}
