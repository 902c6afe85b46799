local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f9_sup.png"],"sounds":["sound/qk_01_1010_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('いつまで寝ている気だ。起きぬのなら、この\nまま口を塞いでやろうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('くち……？');","KWA();","NAM('$OWNER');","NAR('寝ぼけた$FIRSTNAMEの顔に、ゆっくりと言葉の\n意味が届いていく。');","KWA();","STO('0');","EEN('label26');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
