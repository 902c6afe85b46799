local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('上がり口で、セスマイアさんが壁にもたれて\n眠っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん……？\u3000どうして玄関に)');","KWA();","NAM('セスマイア');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、こんなところで寝てたら風\n邪ひきますよ。');","KWA();","EEN('label6');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
