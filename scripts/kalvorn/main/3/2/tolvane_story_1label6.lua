local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。この屋敷の主はお前だ。お前が決\nめよ。');","KWA();","NAM('カルヴォルン');","MES('我らをここに置くか、軍師殿に預けるか。');","KWA();","NAM('カルヴォルン');","MES('遠慮は要らぬ。お前の本心を言え。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(急にそんなこと言われても……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、この人がこんなふうに私の考えを訊\nくなんて、初めてかもしれない)');","KWA();","IFA('1','1','1');","IFN('ここに残って','考えさせて','別に');","IFT('label7','label10','label16');","IFS();","EEN('NULL');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
