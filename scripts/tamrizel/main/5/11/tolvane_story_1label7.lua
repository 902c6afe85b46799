local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('会長殿は、この方の書かれたコラムを、繰り\n返し読んでおられました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のコラムを、会社を作った人が……？)');","KWA();","EEN('label8');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
