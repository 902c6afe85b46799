local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('駅前の引っ越し屋で、二日間こき使われてき\nたんだよ。力仕事なら任せとけってな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('引っ越し屋さんで！？\u3000皆さんが、働いてた\nんですか？');","KWA();","EEN('label9');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
