local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('いちばん高い場所と言われて、思いつくのは\nここしかなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('屋根裏の部屋です。物置みたいなところです\nけど……。');","KWA();","EEN('label18');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
