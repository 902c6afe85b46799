local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな夜中に、何を……)');","KWA();","NAM('$OWNER');","NAR('庭に回ると、月明かりの下で、二つの影が向\nかい合っていた。');","KWA();","EEN('label5');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
