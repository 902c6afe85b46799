local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('我らは四人とも、雷が天守を打った、まさに\nその時に光に呑まれました。');","KWA();","NAM('タムリゼル');","MES('蓮司、あなたはどうでした？');","KWA();","NAM('$OWNER');","NAR('居間が静まり、時計の針の音だけが、やけに\n大きく聞こえた。');","KWA();","EEN('label9');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
