local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('オルラヴィン');","MES('危ない！');","KWA();","NAM('$OWNER');","NAR('つま先が段差に引っかかって、体がぐらりと\n前に傾いたのだ。');","KWA();","NAM('$OWNER');","NAR('次の瞬間、しなやかな腕が私の体をしっかり\nと抱き止めていた。');","KWA();","EEN('label5');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
