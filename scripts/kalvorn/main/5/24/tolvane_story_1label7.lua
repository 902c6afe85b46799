local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s003_t10.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(す、すごい人……)');","KWA();","NAM('$OWNER');","NAR('音楽と光が渦を巻くフロアは、思っていたよ\nりずっとにぎやかだった。');","KWA();","EEN('label8');"] ]]
function story_1100050024()
	setupResource(a)
	startScript(b)
end
story_1100050024()
