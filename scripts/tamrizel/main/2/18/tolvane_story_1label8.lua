local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('おっ、やっと帰ってきたな！\u3000おかえり。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま、セスマイアさん。遅くなってごめ\nんなさい。');","KWA();","NAM('$OWNER');","NAR('寝そべっていたセスマイアさんが、勢いよく\n起き上がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ほかの皆さんは、もう休んでるんですか？');","KWA();","EEN('label9');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
