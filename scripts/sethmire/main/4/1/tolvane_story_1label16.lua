local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('恩返しなんて、気にしなくていいのに。');","KWA();","NAM('セスマイア');","MES('俺が気にすんだよ。楽しみにしてな。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、いたずらを隠す子どもの\nように笑った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を考えてるんだろう。嬉しいけど、少し\n怖いかも)');","KWA();","EEN('label17');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
