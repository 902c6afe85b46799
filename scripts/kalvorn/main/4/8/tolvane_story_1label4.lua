local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('カルヴォルン');","MES('ガラスは俺が片づけておく。行け。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、カルヴォルンさんが片づけてくれるん\nですか？');","KWA();","NAM('カルヴォルン');","MES('たまには、主が側仕えの世話を焼くのも悪く\nない。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
