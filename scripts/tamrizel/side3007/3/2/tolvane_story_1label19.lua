local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主、煮しめは口に合いましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。タムリゼルさんがむいてくれた里芋、\nとってもおいしいです。');","KWA();","NAM('タムリゼル');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なんだか今日は、いつもよりずっと優しいで\nすね。');","KWA();","EEN('label20');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
