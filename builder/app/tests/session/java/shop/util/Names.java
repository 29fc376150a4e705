package shop.util;

// Overriding a generic method makes the compiler add a bridge method.
public class Names extends Source<String> {
    public String next() {
        return "Ada";
    }
}
