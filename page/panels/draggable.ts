// Dragging an element by the pointer: a mouse-down on it starts a drag that the
// document's mouse moves follow until the button is released.

interface DocumentDragHandlers {
  move: (event: MouseEvent) => void;
  up: () => void;
}

/** The document handlers of the drag in progress; a new drag replaces them. */
let dragHandlers: DocumentDragHandlers | undefined;
const draggables = new WeakSet<HTMLElement>();

function removeDragHandlers(): void {
  if (!dragHandlers) return;
  document.removeEventListener('mousemove', dragHandlers.move);
  document.removeEventListener('mouseup', dragHandlers.up);
  dragHandlers = undefined;
}

/** Makes `element` follow the pointer while it is dragged, by its inline top and left in pixels. */
export function makeDraggable(element: HTMLElement): void {
  if (draggables.has(element)) return;
  draggables.add(element);
  element.addEventListener('mousedown', (down) => {
    let lastX = down.clientX;
    let lastY = down.clientY;
    removeDragHandlers();
    dragHandlers = {
      move(event) {
        const dx = lastX - event.clientX;
        const dy = lastY - event.clientY;
        lastX = event.clientX;
        lastY = event.clientY;
        element.style.top = `${element.offsetTop - dy}px`;
        element.style.left = `${element.offsetLeft - dx}px`;
      },
      up: removeDragHandlers,
    };
    document.addEventListener('mousemove', dragHandlers.move);
    document.addEventListener('mouseup', dragHandlers.up);
  });
}
