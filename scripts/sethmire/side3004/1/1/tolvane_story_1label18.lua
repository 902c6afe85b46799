local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":["sound/qk_02_1050_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('ほら、こうすりゃ一緒に聴けるだろ。');","KWA();","NAM('$OWNER');","NAR('耳元で、さっき私がカラオケで歌った歌が流\nれ始める。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(同じ音を聴いてる。同じ拍子で)');","KWA();","STO('0');","EEN('label19');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
