local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……。');","KWA();","NAM('$OWNER');","NAR('外に出ると、西の空が燃えるような茜色に染\nまっていた。');","KWA();","NAM('$OWNER');","NAR('家々の屋根の向こうで、沈みかけた夕日が赤\nく輝いている。');","KWA();","NAM('$OWNER');","NAR('遠くの山並みまで、同じ色にすっぽりと包ま\nれていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見慣れたベランダが、こんなにきれいだっ\nたなんて)');","KWA();","EEN('label5');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
