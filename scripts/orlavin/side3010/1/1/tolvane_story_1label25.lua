local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_3130_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('事故のままにしておくのは、もったいない気\nがする。');","KWA();","NAM('オルラヴィン');","MES('……今度は、ちゃんと。いいかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('$OWNER');","NAR('土の匂いのする指先が、そっと私の頬に触れ\nた。');","KWA();","NAM('$OWNER');","NAR('朝の光の中で、オルラヴィンさんの顔がゆっ\nくりと近づいてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(目を、閉じなきゃ)');","KWA();","STO('0');","EEN('label26');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
