local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、この歌。さっき君が歌ってたやつだよ\nな？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。私の好きな歌なんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(覚えててくれたんだ)');","KWA();","EEN('label17');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
