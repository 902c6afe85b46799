local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならん。俺の菓子だ。できあがるまでを、こ\nの目で見届ける。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見られてると、緊張するんです……。');","KWA();","NAM('カルヴォルン');","MES('兵というものは、将に見られてこそ奮い立つ\nのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、兵じゃありません……。');","KWA();","NAM('カルヴォルン');","MES('口答えはよい。手を動かせ。');","KWA();","NAM('カルヴォルン');","MES('俺はここに座って、邪魔はせん。');","KWA();","EEN('label3');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
