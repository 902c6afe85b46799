local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ああ……落ち着く。木の根っこより、ずっと\n寝心地がいい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('比べる相手が、木の根っこなんですか？');","KWA();","NAM('$OWNER');","NAR('目を閉じたセスマイアさんは、本当に気持ち\nよさそうだった。');","KWA();","NAM('セスマイア');","MES('城にいた頃は、野営の枕なんて石か木の根と\n決まってたんだよ。');","KWA();","EEN('label4');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
