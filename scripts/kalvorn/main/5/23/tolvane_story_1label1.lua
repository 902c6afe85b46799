local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('宴の招待状だよ。カルヴォルン殿から、君の\n分だって。');","KWA();","NAM('榊');","MES('日取りは、今度の土曜の夜。');","KWA();","NAM('榊');","MES('場所は駅の向こうのクラブで、一晩貸し切り\nにしてある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('クラブ……！？');","KWA();","EEN('label2');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
