local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct150.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('最寄り駅の改札を出ると、細い雨が降りはじ\nめていた。');","KWA();","NAM('$OWNER');","NAR('傘は持っていない。私は鞄を頭にかざして、\n足早に歩き出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな顔じゃ、みんなに心配をかけちゃう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家に着くまでに、ちゃんと笑えるようにし\nておかないと)');","KWA();","NAM('$OWNER');","NAR('濡れたアスファルトに、街灯の光がにじんで\nいた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
