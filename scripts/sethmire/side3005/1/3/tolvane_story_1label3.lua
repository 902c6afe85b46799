local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('心配だなあ。指だけは切らないように、よく\n見ていてあげてね、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、気をつけます。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
