local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e2_2.jpg","adv/qk_01_e2_1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SET('2','2');","FIT('2','1');","FIN('0','0','0');","SCR('1','1','7');","NAM('$OWNER');","NAR('');","KWA();","NAM('$OWNER');","NAR('広い胸に額を押し当てると、力強い鼓動が聞\nこえてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……苦しいです……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……でも、もう少しだけ、このままで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、本当は……すごく、怖かったんです。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
