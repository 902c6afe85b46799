local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('わかってる。わかっているんだけど……。');","KWA();","NAM('オルラヴィン');","MES('もう少し、この腕の中にいて。');","KWA();","NAM('$OWNER');","NAR('私を抱く腕に、そっと力がこもった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……)');","KWA();","IFA('1','1','1');","IFN('仕事ですから','手を握りかえす','少しだけですよ');","IFT('label11','label12','label13');","IFS();","EEN('NULL');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
