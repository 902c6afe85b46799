local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('夢の中の俺は、お前を置いてどこへ行った？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ど、どこって……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう、なんて答えよう)');","KWA();","IFA('1','1','1');","IFN('なぜここに？','勝手に入るなんて','寝顔、見ました？');","IFT('label6','label8','label10');","IFS();","EEN('NULL');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
