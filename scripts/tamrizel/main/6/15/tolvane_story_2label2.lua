local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ですが、もう迷いはありません。');","KWA();","NAM('タムリゼル');","MES('明日の朝から、再び米を炊きましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつものタムリゼルさんだ)');","KWA();","EEN('label3');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
