local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お目覚めですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(声が、すぐ頭の上から……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、タムリゼルさんの肩に寄りかかって寝\nてた！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すぐどきます！');","KWA();","NAM('$OWNER');","NAR('私の肩には、あの人の上着がふわりとかけら\nれていた。');","KWA();","EEN('label12');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
