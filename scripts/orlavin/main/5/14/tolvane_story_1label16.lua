local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_d_cutin_03ca_f2.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('オルラヴィン');","MES('ほら、これ。');","KWA();","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
