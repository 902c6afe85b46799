local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_l.png","chara/qk_d_man_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('女性社員');","MES('$LASTNAMEさん、災難だったね。編集長、今日\nは朝からずっとぴりぴりしてるの。');","KWA();","NAM('男性社員');","MES('榊さんが絡むと、あの人はいつもああなんだ\nよな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんが絡むと、ですか……？');","KWA();","EEN('label4');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
