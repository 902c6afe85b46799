local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f6_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f7_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('待て、タムリゼル！\u3000刀から手を放せ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、やめてください！');","KWA();","NAM('$OWNER');","NAR('鞘走る音とともに、刀の切っ先が榊さんの鼻\n先でぴたりと止まった。');","KWA();","NAM('$OWNER');","NAR('榊さんは身じろぎひとつせず、静かにタムリ\nゼルさんを見上げている。');","KWA();","EEN('label4');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
