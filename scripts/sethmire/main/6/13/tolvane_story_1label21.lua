local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('黙って行くつもりだった。そのほうが、君が\n泣かずにすむと思って。');","KWA();","NAM('セスマイア');","MES('でも、やっぱり君の顔を見ずには行けなかっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、なんて言えばいいんですか……。');","KWA();","IFA('1','1','1');","IFN('一緒に行きたい','行かないで','どうして');","IFT('label22','label23','label24');","IFS();","EEN('NULL');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
