local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02ac_lg_r.png","chara/qk_02_f4a_lg_r.png","chara/qk_03ac_lg_l.png","chara/qk_03_f4a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('……見つかっちまったか。');","KWA();","NAM('オルラヴィン');","MES('君が帰ってくる前に、出ていくつもりだった\nんだけどね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('出ていくって……約束の日は、明日のはずで\nす！');","KWA();","NAM('$OWNER');","NAR('三人は、気まずそうに顔を見合わせて、それ\nから黙り込んだ。');","KWA();","EEN('label5');"] ]]
function story_1100060022()
	setupResource(a)
	startScript(b)
end
story_1100060022()
