local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('今日は剣の稽古、何時間やったんですか？');","KWA();","NAM('セスマイア');","MES('朝に一刻、夕方に一刻ってとこだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毎日そんなに……。疲れませんか？');","KWA();","NAM('セスマイア');","MES('体を動かさねえほうが疲れるんだよ。俺はそ\nういう性分なんだ。');","KWA();","EEN('label6');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
