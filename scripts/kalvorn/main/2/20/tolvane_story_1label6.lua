local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊蓮司');","MES('知っていた、というのとは少し違います。');","KWA();","NAM('榊蓮司');","MES('私もある夜、あの揺らぎに呑まれて、この時\n代に流れ着いたのです。');","KWA();","NAM('榊蓮司');","MES('それからずっと、城と四人の家臣の言い伝え\nを追いかけてきました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、私が夢の話をした時も、もう気づい\nていたんですか。');","KWA();","NAM('榊蓮司');","MES('うん。$LASTNAMEさんの夢は、あの夜の天守の\n様子にそっくりだった。');","KWA();","NAM('榊蓮司');","MES('もしやと思っていたのが、今夜の電話で確信\nに変わったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの電話……そういうことだったんだ)');","KWA();","EEN('label7');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
