local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、行こう。僕らの仕事は、これからだ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
