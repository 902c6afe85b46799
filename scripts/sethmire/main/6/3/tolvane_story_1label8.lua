local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_d_man8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('兄貴分');","MES('さあ、どうする？\u3000兄ちゃん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このままじゃ、セスマイアさんが……。私\nに、何ができる？)');","KWA();","IFA('1','1','1');","IFN('警察を呼ぶ','お財布を渡す','声を上げる');","IFT('label9','label10','label11');","IFS();","EEN('NULL');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
