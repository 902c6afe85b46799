local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！');","KWA();","NAM('カルヴォルン');","MES('ならぬ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの手が、私の顔のすぐ横の\n壁を打っていた。');","KWA();","NAM('カルヴォルン');","MES('我らの七日のために、お前の戦を捨てること\nは許さぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、あと六日しかないんですよ……！');","KWA();","EEN('label10');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
