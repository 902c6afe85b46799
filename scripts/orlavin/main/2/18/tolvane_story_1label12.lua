local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct140.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(今日も会えなかった……。風邪はもう治っ\nたみたいだけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんたちのこと、早く相談し\nたいのに)');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
