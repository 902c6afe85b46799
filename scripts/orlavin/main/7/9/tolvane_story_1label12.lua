local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_07H_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('泣かないで、って言うつもりだった。');","KWA();","NAM('オルラヴィン');","MES('でも、今夜は泣いていいよ。君の涙も、全部\n覚えて帰るから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの、言うとおりだった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人は、作り笑いなんてとっくに見抜い\nてる)');","KWA();","NAM('$OWNER');","NAR('あの人の胸に顔をうずめて、目を閉じた。');","KWA();","NAM('$OWNER');","NAR('鎧は冷たいのに、髪を撫でる指だけが、切な\nくなるほど優しかった。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
