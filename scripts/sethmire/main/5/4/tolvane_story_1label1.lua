local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_02ba_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('編集長のこと、取り消してもらった。約束ど\nおりだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなの前で、そんなに大きな声で……！)');","KWA();","IFA('1','1','1');","IFN('ありがとう','声が大きいです','ここは会社です');","IFT('label2','label5','label8');","IFS();","EEN('NULL');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
