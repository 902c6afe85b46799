local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間の戸を開けると、見慣れない服を着た人\nたちが、いっせいにこちらを向いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。わあ……！');","KWA();","EEN('label3');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
