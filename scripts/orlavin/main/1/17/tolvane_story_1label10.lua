local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('来てくれたんだね。ほら、見てごらん。今夜\nの月は、本当に見事だよ。');","KWA();","NAM('$OWNER');","NAR('あの人の指さす先を見上げると、まんまるの\n月が夜空にぽっかりと浮かんでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わあ……。こんなふうに月を眺めるのなん\nて、いつ以来だろう)');","KWA();","EEN('NULL');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
