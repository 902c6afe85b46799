local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは不機嫌そうに鼻を鳴らし\nて、縁側から家の中へ戻っていった。');","KWA();","NAM('セスマイア');","MES('やれやれ。助かったな、$FIRSTNAMEちゃん。');","KWA();","EEN('label6');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
