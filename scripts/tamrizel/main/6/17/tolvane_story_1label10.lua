local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct124.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('すごい……焼き魚に、卵焼きまで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('卵焼き、形がとってもきれいですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いただきます。……おいしい！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('初めて作ってくれたおにぎりとは、大違いで\nす。');","KWA();","NAM('タムリゼル');","MES('それは言わぬ約束です、$LASTNAME殿。');","KWA();","EEN('NULL');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
