local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":["sound/qk_02_05_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('頼む、$FIRSTNAME。ずっと、俺のそばにいてく\nれ。');","KWA();","NAM('セスマイア');","MES('俺が、俺でいられるように。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。約束します。');","KWA();","STO('0');","EEN('label15');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
