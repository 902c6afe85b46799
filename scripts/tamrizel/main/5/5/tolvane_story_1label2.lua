local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_05ea_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('お任せください、タムリゼル殿。今日は私も\n一緒に出社いたします。');","KWA();","NAM('榊');","MES('それに、この異動には私も納得しておりませ\nん。');","KWA();","NAM('榊');","MES('ただ、一度出た辞令を覆すのは、並大抵のこ\nとでは……。');","KWA();","NAM('榊');","MES('それでも、私にできることがあれば、何でも\nいたします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。ありがとうございます。');","KWA();","EEN('label3');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
