local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f1c_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f8a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('あと、米はちゃんと研げよ。芯の残った飯な\nんか食わせんじゃねえぞ。');","KWA();","NAM('タムリゼル');","MES('……それも、心得ております。');","KWA();","NAM('セスマイア');","MES('へへっ。じゃあな、相棒。');","KWA();","EEN('label3');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
