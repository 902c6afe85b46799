local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('先週は、手帳を居間に置き忘れておられまし\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('う……よく覚えてますね。');","KWA();","NAM('$OWNER');","NAR('私の忘れ物は、どうやらすべてタムリゼルさ\nんに把握されているらしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日こそ、大丈夫ですから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(たぶん……)');","KWA();","EEN('label20');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
