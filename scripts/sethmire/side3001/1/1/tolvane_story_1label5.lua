local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('扉の前に立って、軽く二度叩いてみた。');","KWA();","NAM('セスマイア');","MES('おーい、まだ起きてんのか？');","KWA();","NAM('セスマイア');","MES('(……返事がねえ)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
