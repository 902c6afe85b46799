local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('どたどたと床を鳴らす音が、まっすぐこちら\nへ向かってくる。');","KWA();","NAM('オルラヴィン');","MES('どうやら、お腹を空かせた誰かが起きてきた\nみたいだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この足音は、たぶん……。');","KWA();","NAM('オルラヴィン');","MES('うん。いちばん騒がしい人だよ。');","KWA();","EEN('label6');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
