local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('女。……いや、隣の者よ。');","KWA();","NAM('カルヴォルン');","MES('こやつの言うとおりだ。俺は、この者の縁者\nだ。騒がせたな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あのカルヴォルンさんが、話を合わせてく\nれた……？)');","KWA();","EEN('label2');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
