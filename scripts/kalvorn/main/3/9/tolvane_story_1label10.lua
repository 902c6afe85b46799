local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f10_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('あの二人、夕方からずっとあの調子でさ。言\nい出しっぺはカルヴォルンだぜ。');","KWA();","NAM('$OWNER');","NAR('縁側に腰を下ろすと、木刀の打ち合う乾いた\n音が、夜の庭に高く響いた。');","KWA();","EEN('label11');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
