local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t1.jpg","chara/qk_03ea_sup.png","chara/qk_03_f20_sup.png"],"sounds":["sound/qk_03_07SH_12.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","PLA('1');","NAM('オルラヴィン');","MES('ねえ。この時代に来てくれて、ありがとう。');","KWA();","STO('0');","EEN('label37');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
