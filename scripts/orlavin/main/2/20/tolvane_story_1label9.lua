local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どうしてって、君を迎えに来たんだよ。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
