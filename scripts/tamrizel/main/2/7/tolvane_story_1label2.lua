local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('待て。その前に、ひとつ申しておく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何でしょう？');","KWA();","NAM('カルヴォルン');","MES('朝餉は皆そろってとるものだ。膳は五つ用意\nせよ。お前の分もだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私の分も……いいんですか？');","KWA();","EEN('label3');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
