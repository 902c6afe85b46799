local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct29.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('本当は、ファッション誌の編集がしたくてこ\nの会社に入った。');","KWA();","NAM('$OWNER');","NAR('けれど配属されたのは、まるで畑違いの今の\n編集部だった。');","KWA();","NAM('$OWNER');","NAR('いつかはと思いながら、気づけばもう何年も\n経っている。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
