local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t2.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('うおっ、狭えな。みんな、よくこんな箱に詰\nめ込まれて平気だな。');","KWA();","NAM('セスマイア');","MES('戦のときの砦より、ぎゅうぎゅうだぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この時間は、いつもこうなんです。');","KWA();","EEN('label8');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
