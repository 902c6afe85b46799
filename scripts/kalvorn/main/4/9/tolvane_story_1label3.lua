local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('また変わったのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。今度は欄の名前まで……。この英語は\n「柊の声」という意味なんです。');","KWA();","NAM('カルヴォルン');","MES('柊の声、か。');","KWA();","EEN('label4');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
