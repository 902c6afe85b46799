local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……そういうことでしたら、私が口を挟むこ\nとではありませんね。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、なぜか私に小さく頭を下\nげると、静かに戸を閉めていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(えっ、そこで引き下がっちゃうの……！？)');","KWA();","EEN('label11');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
