local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ひとつ、お聞きしてもよろしいですか。');","KWA();","NAM('$OWNER');","NAR('足を止めて、タムリゼルさんが振り向いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。なんでしょう？');","KWA();","EEN('label5');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
