local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、返事を聞かせてくれるかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっと……。');","KWA();","NAM('オルラヴィン');","MES('断られても、泣いたりはしないよ。……たぶ\nんね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんて答えよう)');","KWA();","IFA('1','1','1');","IFN('嬉しいです','でも仕事が','どこへですか');","IFT('label6','label8','label10');","IFS();","EEN('NULL');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
