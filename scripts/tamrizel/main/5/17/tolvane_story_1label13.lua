local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04bc_up.png","chara/qk_04_f6c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('まことに？\u3000何も、ございませんか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、大丈夫です。');","KWA();","EEN('label14');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
