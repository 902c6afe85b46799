local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(毎晩、台所にこもっているのが、ばれたの\nかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(内緒にしないと。オルラヴィンさんに渡す\nまでは、誰にも)');","KWA();","NAM('オルラヴィン');","MES('ここは、僕に任せて。');","KWA();","EEN('label4');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
