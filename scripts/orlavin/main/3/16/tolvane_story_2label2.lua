local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかった。さあ、行っておいで。電車に遅れ\nちゃうよ。');","KWA();","NAM('オルラヴィン');","MES('今日の夜、君の話を聞くのを楽しみにしてい\nるね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、行ってきます。オルラヴィンさんも、\n事務所、頑張ってください。');","KWA();","EEN('label3');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
