local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('おかえりなさいませ、$LASTNAME殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。……異動は、変わりません\nでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、言いたいことは全部、自分の言葉で言\nえました。');","KWA();","EEN('label9');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
