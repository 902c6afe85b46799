local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……うまい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか？');","KWA();","NAM('タムリゼル');","MES('世辞は申しません。外はなめらかで、中は柔\nらかい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった……！');","KWA();","NAM('タムリゼル');","MES('毎朝でも、いただきたいほどです。');","KWA();","EEN('label14');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
