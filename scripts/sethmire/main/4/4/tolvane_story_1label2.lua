local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いや、待ってた。今朝、元気がなかったろ。\n一番に「おかえり」って言いたくてさ。');","KWA();","NAM('セスマイア');","MES('ところが待ってるうちに、布団があったかく\nて、ついな。');","KWA();","EEN('label3');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
