local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……おう、蓮司か！\u3000俺だ、セスマイアだ。\n今、暇か？');","KWA();","NAM('セスマイア');","MES('花見だよ、花見！\u3000川沿いの桜の下で、みん\nなで宴をやるんだ。');","KWA();","EEN('label8');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
