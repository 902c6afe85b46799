local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('重箱は、私が持ちます。あなたは、水筒を。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい！\u3000じゃあ、行きましょうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんな、お腹を空かせて待ってますね。');","KWA();","EEN('label12');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
