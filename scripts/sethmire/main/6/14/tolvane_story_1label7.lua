local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f20_up.png"],"sounds":["sound/qk_02_06_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('君のことが好きだ。それは、何があっても変\nわらねえ。');","KWA();","NAM('セスマイア');","MES('でも、好きだから行くんだ。君に恥ずかしく\nない男でいたいから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずるいです。そんな言い方……。');","KWA();","STO('0');","EEN('label8');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
