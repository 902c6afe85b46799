local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg","chara/qk_02ca_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('無理して明るくしてるっつうか……泣くのを\n我慢してるみてえな声だった。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEのやつ、何かあったんじゃねえか。');","KWA();","EEN('NULL');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
