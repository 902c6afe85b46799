local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('それで、見つかりそうですか。');","KWA();","NAM('タムリゼル');","MES('まだ、何も。ですが、諦めるつもりはありま\nせん。');","KWA();","NAM('$OWNER');","NAR('そう言って、タムリゼルさんは眼鏡の位置を\n直した。');","KWA();","EEN('label6');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
