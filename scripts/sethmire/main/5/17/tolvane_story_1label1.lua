local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('頼む、カルヴォルン。こいつに、腹なんか切\nらせないでくれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い……)');","KWA();","NAM('$OWNER');","NAR('部屋の中は、時計の針の音が聞こえそうなほ\nど静かだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんは、仲間にも容赦のない\n人だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もし、本当に腹を切れなんて言ったら……)');","KWA();","EEN('label2');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
