local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('向かい合って箸を取ると、食卓がいつもより\n広く見えた。');","KWA();","NAM('タムリゼル');","MES('味噌汁は少し薄めにしました。昨夜、遅くま\nで起きていらしたでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気づいてたんだ……)');","KWA();","EEN('label8');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
