local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s016_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。お待たせいたしました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(待って。その腕の中の本、いったい何冊あ\nるの？)');","KWA();","NAM('$OWNER');","NAR('両腕いっぱいの本が、タムリゼルさんの胸の\n前で、今にも崩れそうに積み上がっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、それ……全部ですか？');","KWA();","EEN('label4');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
