local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、ごめんね。君を困らせるつもりは\nなかったんだ。');","KWA();","NAM('オルラヴィン');","MES('僕らのせいで、君の暮らしが窮屈になるのは\n嫌だから。');","KWA();","NAM('オルラヴィン');","MES('君の重荷にならないように、できるだけ気を\nつける。約束するよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('重荷だなんて、思ってませんよ。');","KWA();","EEN('label3');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
