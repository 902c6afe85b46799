local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……ふん。お前にそういう顔をされては、続\nける気も失せる。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは木刀を肩に担ぐと、私の\n顔をじっとのぞき込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何ですか……？');","KWA();","EEN('label2');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
