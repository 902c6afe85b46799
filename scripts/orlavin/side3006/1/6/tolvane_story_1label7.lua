local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s006_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、次の場所へ行こう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どこへ行くんですか？');","KWA();","NAM('オルラヴィン');","MES('着いてからのお楽しみ。$FIRSTNAME、手をつな\nごう。');","KWA();","EEN('label8');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
