local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、タムリゼルさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰る日のこと、なんですけど……。');","KWA();","NAM('タムリゼル');","MES('はい。何でしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……いえ。何でもないです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今夜は、早めに帰ってきますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行かないで、なんて。言えるわけがない)');","KWA();","EEN('label3');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
