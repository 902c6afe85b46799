local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('少し遠回りしよう。いい場所を知ってるよ。');","KWA();","EEN('label9');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
