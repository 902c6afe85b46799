local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おーい、$FIRSTNAMEちゃーん。なーに二人でこ\nそこそしてんだよお。');","KWA();","NAM('セスマイア');","MES('主役がこんな隅っこにいちゃ、宴にならねえ\nだろお？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、重いです！\u3000もう酔ってる\nんですか！？');","KWA();","NAM('セスマイア');","MES('酔ってねえよお。まだ、ほんの三本目だ。');","KWA();","EEN('label6');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
