local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('我に返ったタムリゼルさんが、弾かれたよう\nに身を起こす。');","KWA();","NAM('タムリゼル');","MES('……今、のは……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の、って……もしかして、キス……？)');","KWA();","NAM('$OWNER');","NAR('夜の庭で、時間だけが止まってしまったよう\nだった。');","KWA();","IFA('1','1','1');","IFN('平気なふりをして笑う','何も言えない','すぐに謝る');","IFT('label19','label21','label23');","IFS();","EEN('NULL');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
