local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('台所の戸が、勢いよく開け放たれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、おはようございます！');","KWA();","EEN('label7');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
